// The two ways a run ends early: a stop, and a run-time error report.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace console {

// Run-time error numbers and their messages.
enum class ErrorCode : int {
  kSubscriptOutOfRange = 6096,
  kInvalidInteger = 6101,
  kIntegerOverflow = 6100,
  kInvalidReal = 6103,
  kInvalidNumber = 6504,
  kRepeatNotPositive = 6502,
  kMultipleRepeat = 6503,
  kMultipleRadix = 6302,
  kIllegalRadix = 6303,
  kEndOfFile = 6501,
  kFileNotFound = 6416,
  // Failures of the files and streams themselves.
  kOpenFailed = 6600,
  kWriteFailed = 6601,
  kReadFailed = 6602,
  kRecordTooLong = 6603,  // a record beyond kMaxRecordLength
  kFileInUse = 6604,      // a file to be written that the run reads
};

// The message of a run-time error, as the report shows it.
std::string_view error_message(ErrorCode code);

// Thrown to end a run with a stop; `text` empty means the stop without text.
struct Stop {
  std::optional<std::string> text;
};

// Thrown to end a run with a run-time error report: the statement kind
// ("READ", "WRITE", ...) and the unit's file name ("CON" for the console).
struct RuntimeError {
  ErrorCode code;
  std::string statement;
  std::string unit_name;
};

[[noreturn]] void stop();
[[noreturn]] void stop(std::string_view text);
[[noreturn]] void fail(ErrorCode code, std::string_view statement, std::string_view unit_name);

// The report's bytes: CR LF, "run-time error " and report_head(e), CR LF,
// "- " and the message, CR LF.
std::string report_text(const RuntimeError& e);

// The report's number and unit: "Fnnnn: KIND(NAME)".
std::string report_head(const RuntimeError& e);

// The report in one line, as a sentence about it shows it:
// "Fnnnn: KIND(NAME) - message".
std::string report_summary(const RuntimeError& e);

}  // namespace console
