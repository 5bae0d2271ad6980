// modconv: binding of units 23 and 24, the model file's records and the
// MPS file's writing.
#include "modconv/units.hpp"

#include "console/files.hpp"
#include "console/output_file.hpp"

namespace modconv {
namespace {

std::string trim_blanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

FileBinder::FileBinder(const std::vector<std::string>& args, console::Console& con)
    : args_(args), con_(con) {}

std::string FileBinder::bind(int unit) {
  std::string name;
  if (next_ < args_.size()) name = trim_blanks(args_[next_++]);
  while (name.empty()) {
    con_.record(" File name missing or blank - please enter file name");
    con_.record(" UNIT " + std::to_string(unit) + "? ", true);
    name = trim_blanks(con_.read_line());
  }
  return name;
}

ModelFile::ModelFile(FileBinder& binder, console::Console& con) : binder_(binder), con_(con) {}

void ModelFile::bind() {
  bound_ = true;
  name_ = binder_.bind(kModelUnit);
  console_ = console::is_console_name(name_);
  if (!console_) file_ = console::open_input_file(name_);
}

bool ModelFile::reads_file(const std::string& name) const {
  return bound_ && !console_ && console::same_file(name_, name);
}

int ModelFile::refill_and_next_byte() {
  if (at_end_) return -1;
  file_->read(buf_.data(), static_cast<std::streamsize>(buf_.size()));
  if (file_->bad()) console::fail(console::ErrorCode::kReadFailed, "READ", name_);
  len_ = static_cast<std::size_t>(file_->gcount());
  pos_ = 0;
  if (len_ < buf_.size()) at_end_ = true;
  if (len_ == 0) return -1;
  return static_cast<unsigned char>(buf_[pos_++]);
}

void ModelFile::read(std::array<char, kLastCol + 3>& line) {
  if (!bound_) bind();
  for (int k = 1; k <= kLastCol; ++k) line[k] = ' ';
  if (console_) {
    const std::string rec = con_.read_line();
    for (std::size_t i = 0; i < rec.size() && i < static_cast<std::size_t>(kLastCol); ++i)
      line[i + 1] = rec[i];
    return;
  }
  // A record ends at LF; one CR in front of it is dropped, and a last record
  // without a line end is still a record. Only the first 79 characters are
  // kept, and no more than the console layer's longest record are read.
  std::size_t n = 0;
  int last = -1;
  for (;;) {
    const int c = next_byte();
    if (c < 0) {
      if (n == 0) console::fail(console::ErrorCode::kEndOfFile, "READ", name_);
      break;
    }
    if (c == '\n') break;
    if (n == console::kMaxRecordLength) console::fail(console::ErrorCode::kRecordTooLong, "READ", name_);
    ++n;
    if (n <= static_cast<std::size_t>(kLastCol)) line[n] = static_cast<char>(c);
    last = c;
  }
  if (last == '\r' && n <= static_cast<std::size_t>(kLastCol)) line[n] = ' ';
}

MpsFile::MpsFile(FileBinder& binder, console::Console& con, const ModelFile& model)
    : binder_(binder), con_(con), model_(model) {}

void MpsFile::record(std::string_view rec, bool /*continue_mark*/) {
  if (!bound_) {
    bound_ = true;
    name_ = binder_.bind(kMpsUnit);
    console_ = console::is_console_name(name_);
    if (!console_ && model_.reads_file(name_)) console::fail(console::ErrorCode::kFileInUse, "WRITE", name_);
    // The file of a model at every capacity is about 200 kB: its records
    // grow in place, without copies (pages not written are never touched).
    if (!console_) records_.reserve(kMpsRoom);
  }
  if (console_) {
    con_.record(rec);
  } else {
    records_.record(rec);
  }
}

void MpsFile::close() {
  if (bound_ && !console_) console::write_whole_file(name_, records_.bytes());
}

}  // namespace modconv
