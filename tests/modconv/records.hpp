// Test helper: the console records a piece of modconv writes, collected as
// one text with "|" after each record, so that a test states them in one
// string.
#pragma once

#include <string>
#include <string_view>

#include "console/console.hpp"

namespace modconv_test {

struct Records : console::RecordSink {
  std::string text;
  void record(std::string_view rec, bool /*continue_mark*/) override {
    text += rec;
    text += '|';
  }
};

}  // namespace modconv_test
