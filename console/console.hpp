// The console: record output with line control and the continue mark,
// free-format output statements, free-format and character reads, closing,
// and the end of a run (stop or run-time error report).
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "console/errors.hpp"
#include "console/format.hpp"
#include "console/list_input.hpp"

namespace console {

// Where records go: the console (line control) or a disk file (whole
// records, each followed by CR LF).
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  // Writes one record; `continue_mark` lets the next console record go on
  // on the same line. An empty record is a record of one blank.
  virtual void record(std::string_view rec, bool continue_mark = false) = 0;

  // Room a caller leaves before a record built in its own buffer, for the
  // line control a console puts in front of it.
  static constexpr std::size_t kHeadroom = 8;
  // The same as record(std::string_view(buf + kHeadroom, len)), for a record
  // built at buf + kHeadroom: a sink may overwrite the kHeadroom bytes before
  // it (and the control character, its first byte), so that a console
  // writes the line control and the record in one piece without a copy.
  virtual void record_in_place(char* buf, std::size_t len, bool continue_mark = false) {
    record(std::string_view(buf + kHeadroom, len), continue_mark);
  }
  // Records built one after the other at buf + kHeadroom, each followed by
  // a spare byte: record k of lengths[k] bytes. The same as record_in_place
  // for the first, then record for each of the others; a sink may
  // overwrite the room, the spare bytes and the control characters.
  virtual void records_in_place(char* buf, std::span<const std::size_t> lengths) {
    if (lengths.empty()) return;
    record_in_place(buf, lengths[0]);
    const char* rec = buf + kHeadroom + lengths[0] + 1;
    for (std::size_t k = 1; k < lengths.size(); ++k) {
      record(std::string_view(rec, lengths[k]));
      rec += lengths[k] + 1;
    }
  }
};

// True for a file name that means the console: "CON" in any letter case,
// with or without an extension, trailing blanks ignored.
bool is_console_name(std::string_view name);

class Console;

// One free-format read statement from the console. Constructed by
// Console::read(); `finish` must end it.
class ConsoleRead {
 public:
  explicit ConsoleRead(Console& con);
  void item(std::int32_t& v) { list_.item(v); }
  void item(double& v) { list_.item(v); }
  void finish() { list_.finish(); }

 private:
  ListRead list_;
};

// The console of a run. Reads come from `in`, records go to `out`; when
// `terminal` is set, standard input and standard output are the same
// terminal, and a read first puts the cursor on a fresh line unless the
// last record ended with the continue mark.
class Console : public RecordSink {
 public:
  Console(std::istream& in, std::ostream& out, bool terminal);

  void record(std::string_view rec, bool continue_mark = false) override;
  void record_in_place(char* buf, std::size_t len, bool continue_mark = false) override;
  void records_in_place(char* buf, std::span<const std::size_t> lengths) override;

  // Starts a free-format read statement.
  ConsoleRead read();
  // Reads values into each argument in turn, as one free-format statement.
  template <typename... T>
  void read_values(T&... items) {
    ConsoleRead r = read();
    (r.item(items), ...);
    r.finish();
  }
  // Reads the next whole line, as a character format does.
  std::string read_line();

  // Closing a console unit: CR LF when a line is open.
  void close_unit();

  // Writes the stop text (or "Stop - Program terminated.") after CR LF when
  // a line is open, then closes the console and flushes.
  void finish_with_stop(const std::optional<std::string>& text);
  // Closes the console at exit and flushes.
  void close_at_exit();
  // After a failure: writes what is buffered, then closes the line,
  // ignoring write errors.
  void flush_quietly();
  void close_quietly();

  // Writes the buffered output; a failing stream raises the write error.
  void flush();

 private:
  friend class ConsoleRead;
  void before_read();
  // The line control before a record with the control character `control`
  // (when no continue mark is pending).
  std::string_view line_control(char control) const;
  void emit(std::string_view bytes);
  void check_stream();

  std::ostream& out_;
  LineSource in_;
  bool terminal_;
  bool line_open_ = false;
  bool continue_pending_ = false;
  bool failed_ = false;
};

// One free-format output statement on a sink: items go into records of 79
// characters after the leading blank, as many records as they need.
class FreeRecord {
 public:
  explicit FreeRecord(RecordSink& sink);
  FreeRecord& text(std::string_view t);
  FreeRecord& integer(std::int64_t v);
  FreeRecord& real(double v);
  // Writes the last record (an empty statement writes an empty record).
  void end();

 private:
  void number(std::string_view digits, int width);

  RecordSink& sink_;
  std::string cur_;
  int used_ = 0;
  bool after_number_ = false;
};

// Writes `count` fields in records of at most `per_record` fields, as a
// layout used up while values remain starts again in a new record: the
// first record starts with `lead`, each further one with `next_lead`. No
// field at all still makes one record, its lead alone. `append(rec, k)`
// appends field k (from 0) to `rec`, the buffer the records are built in.
template <typename AppendField>
void write_fields(RecordSink& sink, std::string& rec, std::string_view lead, std::string_view next_lead,
                  std::int32_t count, std::int32_t per_record, AppendField append) {
  rec.assign(lead);
  // The room left in the record counted down: k % per_record cost a
  // division for every field of the report's longest rows.
  std::int32_t room = per_record;
  for (std::int32_t k = 0; k < count; ++k) {
    if (room == 0) {
      sink.record(rec);
      rec.assign(next_lead);
      room = per_record;
    }
    append(rec, k);
    --room;
  }
  sink.record(rec);
}

// Disk-file records collected in memory: each record whole, then CR LF.
class DiskRecords : public RecordSink {
 public:
  void record(std::string_view rec, bool continue_mark = false) override;
  const std::string& bytes() const { return bytes_; }
  // Room for `n` bytes of records, taken at once.
  void reserve(std::size_t n) { bytes_.reserve(n); }

 private:
  std::string bytes_;
};

// Runs `body` as a whole program on `con`: a Stop or a normal return ends
// the run with kExitCompleted, a RuntimeError with its report on `err` and
// kExitError (the statuses of cli.hpp). Gives the exit status.
int run_program(Console& con, std::ostream& err, const std::function<void()>& body);

// Runs a step after the console transcript has ended, such as writing the
// files a run made beside it: a run-time error it raises is reported on
// `err`. Gives kExitCompleted, or kExitError after a report.
int run_after_transcript(std::ostream& err, const std::function<void()>& step);

}  // namespace console
