// Test helper: one whole modconv run in process, the model given as text on
// standard input (unit 23 bound to the console) and the MPS file written in
// a fresh temporary directory.
#pragma once

#include <optional>
#include <string>

namespace modconv_test {

struct Outcome {
  int status = -1;
  std::string out;                 // standard output
  std::string err;                 // standard error
  std::optional<std::string> mps;  // the MPS file, when one was written
};

// Runs modconv on `model`; `terminal` tells the run that standard input and
// output are one terminal; `english` adds --lang en.
Outcome convert(const std::string& model, bool terminal = false, bool english = false);

// The console bytes of a run that writes `records` (each starting with its
// line-control blank) and then stops.
std::string console_lines(std::initializer_list<std::string> records);

}  // namespace modconv_test
