// modconv: the console messages' records.
#include "modconv/messages.hpp"

#include "console/format.hpp"

namespace modconv {

// Assembles console messages from text pieces, which columns cuts from the model's line and
// count_field makes from numbers; say_and_stop hands over its record before it ends the run.
void say(console::RecordSink& con, std::initializer_list<std::string_view> parts) {
  std::string rec = " ";
  for (std::string_view p : parts) rec += p;
  con.record(rec);
}

void say_and_stop(console::RecordSink& con, std::initializer_list<std::string_view> parts) {
  say(con, parts);
  console::stop();
}

std::string_view columns(const Model& m, int from, int to) {
  if (from < 1) from = 1;
  if (to > kLastCol) to = kLastCol;
  if (from > to) return {};
  // The view points into LINE, so its text changes with the next READLINE.
  return std::string_view(m.LINE.data() + from, static_cast<std::size_t>(to - from + 1));
}

std::string count_field(int value) { return console::int_field(value, 10); }

}  // namespace modconv
