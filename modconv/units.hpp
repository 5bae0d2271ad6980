// modconv: the two file units, bound to their files at first use: unit 23,
// the model file, read record by record; unit 24, the MPS file, written
// whole once every record has been made.
#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "modconv/tables.hpp"

namespace modconv {

inline constexpr int kModelUnit = 23;
inline constexpr int kMpsUnit = 24;

// Gives each unit its file name: the next command-line argument not yet
// used, or, when none is left or it is blank, the name typed at the console
// prompt (asked again after an empty answer). Blanks around a name are
// dropped.
class FileBinder {
 public:
  FileBinder(const std::vector<std::string>& args, console::Console& con);
  std::string bind(int unit);

 private:
  const std::vector<std::string>& args_;
  console::Console& con_;
  std::size_t next_ = 0;
};

// Unit 23. The first read binds it; a "CON" name reads the model from the
// console.
class ModelFile {
 public:
  ModelFile(FileBinder& binder, console::Console& con);
  // Puts the next record's first 79 characters in LINE(1..79), blanks after
  // a shorter record. The end of the file raises "end of file encountered".
  void read(std::array<char, kLastCol + 3>& line);
  // True once bound to a disk file that `name` leads to as well.
  bool reads_file(const std::string& name) const;

 private:
  void bind();
  // Next byte of the disk file, or -1 at its end; the buffer is refilled
  // out of line.
  int next_byte() {
    if (pos_ < len_) return static_cast<unsigned char>(buf_[pos_++]);
    return refill_and_next_byte();
  }
  int refill_and_next_byte();

  FileBinder& binder_;
  console::Console& con_;
  bool bound_ = false;
  bool console_ = false;
  std::string name_;
  std::unique_ptr<std::istream> file_;
  std::array<char, 1 << 14> buf_;  // only the bytes read are used
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  bool at_end_ = false;
};

// Room reserved for the records of an MPS file.
inline constexpr std::size_t kMpsRoom = std::size_t{1} << 18;

// Unit 24. The first record binds it; a name that leads to the model file
// is refused ("file already open for reading", F6604), the model left as it
// is. Records for a disk file are kept until `close`, which creates or
// replaces the file with all of them; on the console they are written at
// once, with line control.
class MpsFile : public console::RecordSink {
 public:
  MpsFile(FileBinder& binder, console::Console& con, const ModelFile& model);
  void record(std::string_view rec, bool continue_mark = false) override;
  // Writes the file; a failing write raises the WRITE report.
  void close();

 private:
  FileBinder& binder_;
  console::Console& con_;
  const ModelFile& model_;
  bool bound_ = false;
  bool console_ = false;
  std::string name_;
  console::DiskRecords records_;
};

}  // namespace modconv
