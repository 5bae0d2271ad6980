// modconv: the console messages' records.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "modconv/tables.hpp"

namespace modconv {

// Writes one message record: a blank, then the parts one after the other.
void say(console::RecordSink& con, std::initializer_list<std::string_view> parts);

// Writes the message record and stops the run.
[[noreturn]] void say_and_stop(console::RecordSink& con, std::initializer_list<std::string_view> parts);

// Columns `from`..`to` of the line (nothing when `from` > `to`).
std::string_view columns(const Model& m, int from, int to);

// A count right-aligned in 10 columns, as the capacity messages show it.
std::string count_field(int value);

}  // namespace modconv
