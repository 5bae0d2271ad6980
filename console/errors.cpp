// Messages of the run-time errors and the report layout.
#include "console/errors.hpp"

namespace console {

// Turns the two early endings of a run into exceptions, and a caught RuntimeError into the text
// shown for it. The strings are copied into the thrown object, so a report can still be built
// after the caller's own have gone. Both report forms draw on report_head and error_message, so
// they agree on number, unit and wording.
std::string_view error_message(ErrorCode code) {
  switch (code) {
    case ErrorCode::kSubscriptOutOfRange: return "array subscript expression out of range";
    case ErrorCode::kInvalidInteger: return "invalid INTEGER";
    case ErrorCode::kIntegerOverflow: return "INTEGER overflow on input";
    case ErrorCode::kInvalidReal: return "invalid REAL";
    case ErrorCode::kInvalidNumber: return "invalid number in input";
    case ErrorCode::kRepeatNotPositive: return "positive integer expected in repeat field";
    case ErrorCode::kMultipleRepeat: return "multiple repeat field";
    case ErrorCode::kMultipleRadix: return "multiple radix specifiers";
    case ErrorCode::kIllegalRadix: return "illegal radix specifier";
    case ErrorCode::kEndOfFile: return "end of file encountered";
    case ErrorCode::kFileNotFound: return "file not found";
    case ErrorCode::kOpenFailed: return "cannot open file";
    case ErrorCode::kWriteFailed: return "write error";
    case ErrorCode::kReadFailed: return "read error";
    case ErrorCode::kRecordTooLong: return "record too long";
    case ErrorCode::kFileInUse: return "file already open for reading";
  }
  // Reached only by a value that is no enumerator, such as one cast from an int.
  return "unknown error";
}

void stop() { throw Stop{}; }

// An empty view still sets the optional, so stop("") differs from stop(), which leaves `text`
// without a value.
void stop(std::string_view text) { throw Stop{std::string(text)}; }

void fail(ErrorCode code, std::string_view statement, std::string_view unit_name) {
  throw RuntimeError{code, std::string(statement), std::string(unit_name)};
}

std::string report_head(const RuntimeError& e) {
  // kFileNotFound with READ and a.txt gives "F6416: READ(a.txt)"; the number is the enumerator's
  // own value.
  return "F" + std::to_string(static_cast<int>(e.code)) + ": " + e.statement + "(" + e.unit_name + ")";
}

std::string report_text(const RuntimeError& e) {
  return "\r\nrun-time error " + report_head(e) + "\r\n- " + std::string(error_message(e.code)) + "\r\n";
}

std::string report_summary(const RuntimeError& e) {
  return report_head(e) + " - " + std::string(error_message(e.code));
}

}  // namespace console
