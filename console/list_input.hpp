// Free-format (list-directed) input over a source of lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/errors.hpp"

namespace console {

// Longest record a program reads: bytes before its LF (a CR among them).
// Far above any real line, it keeps an endless one (`cat /dev/zero |`, a
// file without line ends) from being held in memory without end: a longer
// record raises the "record too long" report as soon as its next byte
// comes.
inline constexpr std::size_t kMaxRecordLength = std::size_t{1} << 20;

// Lines of a stream: a line ends at LF, one CR in front of the LF is dropped,
// and a last line without a line end is still a line.
class LineSource {
 public:
  LineSource(std::istream& in, std::string name);
  // Gives the next line; false at the end of the input. A failing stream
  // raises the read error report, a line of more than kMaxRecordLength
  // bytes the "record too long" one.
  bool next(std::string& line);
  const std::string& name() const { return name_; }

 private:
  // Bytes taken from the stream in one step; allocated at the first read.
  static constexpr std::size_t kChunk = std::size_t{1} << 16;
  static_assert(kMaxRecordLength % kChunk == 0);

  std::istream& in_;
  std::string name_;
  std::unique_ptr<char[]> chunk_;
};

// Reads a line as a character format does: the whole next line. The end of
// the input raises "end of file encountered" for READ(name).
std::string read_whole_line(LineSource& src);

// One free-format read statement: items are taken one by one; `finish`
// discards what is left on the last line read. A "/" ends the statement, a
// null value leaves the item as it was.
class ListRead {
 public:
  explicit ListRead(LineSource& src);
  ListRead(const ListRead&) = delete;
  ListRead& operator=(const ListRead&) = delete;

  // Assign the next value to `v`, or leave `v` unchanged for a null value or
  // after "/". Raises the matching run-time error for a bad value or the end
  // of the input.
  void item(std::int32_t& v);
  void item(double& v);
  // Ends the statement; a statement that took no value still passes over one
  // line.
  void finish();

 private:
  enum class Sep { kLineStart, kAfterComma, kAfterValue };
  // The next value's text, or nullopt for a null value or after "/".
  std::optional<std::string> next_value();
  [[noreturn]] void fail_read(ErrorCode code) const;

  LineSource& src_;
  std::string line_;
  std::size_t pos_ = 0;
  bool have_line_ = false;
  bool slash_ = false;
  Sep sep_ = Sep::kLineStart;
  std::int64_t repeat_left_ = 0;
  std::optional<std::string> repeat_value_;
};

// Value conversions of the reader, exposed for tests. Each returns the value
// or raises the run-time error for READ(unit_name).
std::int32_t parse_list_integer(std::string_view text, std::string_view unit_name);
double parse_list_real(std::string_view text, std::string_view unit_name);

}  // namespace console
