// Console records, line control, free-format statements and the end of a run.
#include "console/console.hpp"

#include <array>
#include <cctype>
#include <cstring>

#include "console/cli.hpp"

namespace console {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr int kFreeRecordWidth = 79;  // characters after the leading blank
constexpr std::string_view kPlainStop = "Stop - Program terminated.";
// Room for a record and its line control written as one piece; a longer
// record costs more to copy than a second write.
constexpr std::size_t kJoinRoom = 128;
// No line control: empty, but with a place to copy from.
constexpr std::string_view kNoControl = "";
// The longest line control, "\r\n\f\b \r", replaces the control character
// and fills the room before it.
static_assert(RecordSink::kHeadroom + 1 >= 6);

}  // namespace

bool is_console_name(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  const auto dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  if (base.size() != 3) return false;
  return std::toupper(static_cast<unsigned char>(base[0])) == 'C' &&
         std::toupper(static_cast<unsigned char>(base[1])) == 'O' &&
         std::toupper(static_cast<unsigned char>(base[2])) == 'N';
}

Console::Console(std::istream& in, std::ostream& out, bool terminal)
    : out_(out), in_(in, "CON"), terminal_(terminal) {}

void Console::emit(std::string_view bytes) {
  // What ostream::write does, without building its sentry for every piece
  // of every record: a stream that is not good takes nothing, a short write
  // makes it bad. The consoles' streams have no tied stream to flush first.
  const auto n = static_cast<std::streamsize>(bytes.size());
  if (out_.good() && out_.tie() == nullptr) {
    if (out_.rdbuf()->sputn(bytes.data(), n) != n) out_.setstate(std::ios_base::badbit);
  } else {
    out_.write(bytes.data(), n);
  }
  check_stream();
}

void Console::check_stream() {
  if (!failed_ && out_.bad()) {
    failed_ = true;
    fail(ErrorCode::kWriteFailed, "WRITE", "CON");
  }
}

void Console::records_in_place(char* buf, std::span<const std::size_t> lengths) {
  // After the first record a line is open and no continue mark pending: each
  // later record that starts a new line takes CR LF, which fits the spare
  // byte before it and its control character. The records then go to the
  // stream in one piece.
  if (lengths.empty()) return;
  bool plain = lengths[0] != 0 && !continue_pending_;
  const char* rec = buf + kHeadroom + lengths[0] + 1;
  for (std::size_t k = 1; plain && k < lengths.size(); ++k) {
    plain = lengths[k] != 0 && rec[0] != '0' && rec[0] != '1' && rec[0] != '+';
    rec += lengths[k] + 1;
  }
  if (!plain) {
    RecordSink::records_in_place(buf, lengths);
    return;
  }
  const std::string_view control = line_control(buf[kHeadroom]);
  char* from = buf + kHeadroom + 1 - control.size();
  std::memcpy(from, control.data(), control.size());
  char* next = buf + kHeadroom + lengths[0];
  for (std::size_t k = 1; k < lengths.size(); ++k) {
    std::memcpy(next, kCrLf.data(), kCrLf.size());
    next += 1 + lengths[k];
  }
  emit(std::string_view(from, static_cast<std::size_t>(next - from)));
  line_open_ = true;
  continue_pending_ = false;
}

std::string_view Console::line_control(char control) const {
  switch (control) {
    case '0': return line_open_ ? "\r\n\r\n" : kCrLf;
    case '1': return "\r\n\f\b \r";
    case '+': return "\r";
    default: return line_open_ ? kCrLf : kNoControl;
  }
}

void Console::record(std::string_view rec, bool continue_mark) {
  if (rec.empty()) rec = " ";
  if (continue_pending_) {
    emit(rec);
  } else {
    const std::string_view control = line_control(rec.front());
    // The line control and a short record go to the stream in one piece:
    // the same bytes, one write instead of two.
    const std::string_view text = rec.substr(1);
    if (control.size() + text.size() <= kJoinRoom) {
      std::array<char, kJoinRoom> joined;
      std::memcpy(joined.data(), control.data(), control.size());
      std::memcpy(joined.data() + control.size(), text.data(), text.size());
      emit(std::string_view(joined.data(), control.size() + text.size()));
    } else {
      if (!control.empty()) emit(control);
      emit(text);
    }
  }
  line_open_ = true;
  continue_pending_ = continue_mark;
}

void Console::record_in_place(char* buf, std::size_t len, bool continue_mark) {
  if (len == 0 || continue_pending_) {
    record(std::string_view(buf + kHeadroom, len), continue_mark);
    return;
  }
  // The control replaces the control character and goes into the room
  // before it (at most 6 bytes).
  const std::string_view control = line_control(buf[kHeadroom]);
  char* from = buf + kHeadroom + 1 - control.size();
  std::memcpy(from, control.data(), control.size());
  emit(std::string_view(from, control.size() + len - 1));
  line_open_ = true;
  continue_pending_ = continue_mark;
}

void Console::before_read() {
  if (terminal_ && line_open_ && !continue_pending_) emit(kCrLf);
  flush();
  if (terminal_) line_open_ = false;
  continue_pending_ = false;
}

ConsoleRead::ConsoleRead(Console& con) : list_((con.before_read(), con.in_)) {}

ConsoleRead Console::read() { return ConsoleRead(*this); }

std::string Console::read_line() {
  before_read();
  return read_whole_line(in_);
}

void Console::close_unit() {
  if (line_open_) emit(kCrLf);
  line_open_ = false;
  continue_pending_ = false;
}

void Console::flush() {
  out_.flush();
  check_stream();
}

void Console::finish_with_stop(const std::optional<std::string>& text) {
  if (line_open_) emit(kCrLf);
  emit(text ? std::string_view(*text) : kPlainStop);
  emit(kCrLf);
  line_open_ = false;
  continue_pending_ = false;
  close_at_exit();
}

void Console::close_at_exit() {
  close_unit();
  flush();
}

void Console::flush_quietly() {
  failed_ = true;  // no further reports from here
  if (!out_.bad()) out_.flush();
}

void Console::close_quietly() {
  failed_ = true;  // no further reports from here
  if (!out_.bad()) {
    if (line_open_) out_.write(kCrLf.data(), static_cast<std::streamsize>(kCrLf.size()));
    out_.flush();
  }
  line_open_ = false;
}

FreeRecord::FreeRecord(RecordSink& sink) : sink_(sink), cur_(" ") {}

FreeRecord& FreeRecord::text(std::string_view t) {
  after_number_ = false;
  for (;;) {
    const auto space = static_cast<std::size_t>(kFreeRecordWidth - used_);
    if (t.size() <= space) {
      cur_.append(t);
      used_ += static_cast<int>(t.size());
      return *this;
    }
    cur_.append(t.substr(0, space));
    sink_.record(cur_);
    cur_ = " ";
    used_ = 0;
    t.remove_prefix(space);
  }
}

void FreeRecord::number(std::string_view digits, int width) {
  int w = after_number_ ? width + 1 : width;
  if (w > kFreeRecordWidth - used_) {
    sink_.record(cur_);
    cur_ = " ";
    used_ = 0;
    w = width;
  }
  const auto pad =
      static_cast<std::size_t>(w) > digits.size() ? static_cast<std::size_t>(w) - digits.size() : 0;
  cur_.append(pad, ' ');
  cur_.append(digits);
  used_ += static_cast<int>(pad + digits.size());
  after_number_ = true;
}

FreeRecord& FreeRecord::integer(std::int64_t v) {
  number(std::to_string(v), kFreeIntWidth);
  return *this;
}

FreeRecord& FreeRecord::real(double v) {
  number(free_real_text(v), kFreeRealWidth);
  return *this;
}

void FreeRecord::end() { sink_.record(cur_); }

void DiskRecords::record(std::string_view rec, bool /*continue_mark*/) {
  bytes_.append(rec);
  bytes_.append(kCrLf);
}

namespace {

// The report of a run-time error on `err`, as the run's last words.
int report_error(std::ostream& err, const RuntimeError& e) {
  err << report_text(e);
  err.flush();
  return kExitError;
}

}  // namespace

int run_program(Console& con, std::ostream& err, const std::function<void()>& body) {
  try {
    try {
      body();
      con.close_at_exit();
    } catch (const Stop& s) {
      con.finish_with_stop(s.text);
    }
    return kExitCompleted;
  } catch (const RuntimeError& e) {
    con.flush_quietly();
    const int status = report_error(err, e);
    con.close_quietly();
    return status;
  }
}

int run_after_transcript(std::ostream& err, const std::function<void()>& step) {
  try {
    step();
    return kExitCompleted;
  } catch (const RuntimeError& e) {
    return report_error(err, e);
  }
}

}  // namespace console
