// lp2tab: a model file read a second time, as GLPK's reader read it, for
// the quotations and notes that need its text.
#pragma once

#include <zlib.h>

#include <cstdio>
#include <string>

namespace lp2tab {

// The lines of the file `path`, decompressed where GLPK decompresses (a
// name ending in ".gz"). Only a regular file is read again: a named pipe or
// a terminal cannot be (its writer has gone, and an open would wait for
// another), and is_open() is then false.
class FileAgain {
 public:
  explicit FileAgain(const std::string& path);
  ~FileAgain();
  FileAgain(const FileAgain&) = delete;
  FileAgain& operator=(const FileAgain&) = delete;
  bool is_open() const { return gz_ != nullptr || plain_ != nullptr; }

  // The next line without its LF (and a CR before it), cut to its first
  // `keep` bytes with "..." after them when it is longer; false at the end
  // of the file, when no byte of a line is left.
  bool next_line(std::string& line, std::size_t keep);

 private:
  int next_byte();
  gzFile gz_ = nullptr;
  std::FILE* plain_ = nullptr;
};

}  // namespace lp2tab
