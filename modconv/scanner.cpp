// modconv: line reading and token scanning.
#include "modconv/scanner.hpp"

#include <algorithm>

#include "modconv/messages.hpp"
#include "modconv/names.hpp"
#include "modconv/texts.hpp"

namespace modconv {
namespace {

constexpr int kMaxNumberChars = 10;
// A too long number shows this many of its characters on the message
// record; the rest follow on records of their own, as many to a record.
constexpr int kLongNumberShown = 24;

}  // namespace

void READLINE(Model& m, ModelFile& unit) {
  for (;;) {
    unit.read(m.LINE);
    if (m.LINE[1] == '*') continue;
    // Column 0 makes SKIPSEP start looking at column 1.
    m.IPOS = 0;
    SKIPSEP(m);
    if (m.IPOS <= kLastCol) return;
  }
}

void SKIPSEP(Model& m) {
  // The search starts one column further on, so a caller whose IPOS is on a token's last character
  // moves to the next token.
  int K = m.IPOS + 1;
  for (;;) {
    if (K > kLastCol || m.LINE[K] == '!') {
      m.IPOS = kEndPos;
      return;
    }
    if (m.LINE[K] != ' ' && m.LINE[K] != ',') {
      m.IPOS = K;
      return;
    }
    ++K;
  }
}

void GETNAME(Model& m, console::RecordSink& con, Name& NAME) {
  const int S = m.IPOS;
  if (!is_letter(col(m, S))) {
    say(con, {text(Text::kBadName)});
    say_and_stop(con, {columns(m, S, kLastCol)});
  }
  int K = S + 1;
  while (K <= kLastCol && is_name_char(m.LINE[K])) ++K;
  // A name has to be ended by another character within column 79; even a short one that touches
  // that column is refused.
  if (K > kLastCol) {
    say(con, {text(Text::kNameTooLong)});
    say_and_stop(con, {columns(m, S, kLastCol)});
  }
  m.IPOS = K - 1;
  if (m.IPOS - S + 1 > kNameLen) {
    say(con, {text(Text::kNameOver8)});
    say_and_stop(con, {columns(m, S, m.IPOS)});
  }
  NAME = field_of<kNameLen>(columns(m, S, m.IPOS));
}

void GETNUM(Model& m, console::RecordSink& con, bool NEG, NumText& VALUE, int n_visible) {
  if (col(m, m.IPOS) == '@') {
    m.IPOS += 1;
    Name PNAME;
    GETNAME(m, con, PNAME);
    std::int32_t J = 0;
    FINDLINEAR(PNAME, m.PNAMES.data(), n_visible, J, &con);
    // FINDLINEAR has already written the message, so only the stop is left.
    if (J == 0) console::stop();
    VALUE = m.PVALS[J];
    // A minus before a reference flips the stored sign: "-5." becomes " 5.", and " 5." becomes
    // "-5.".
    if (NEG) VALUE[0] = VALUE[0] == '-' ? ' ' : '-';
    return;
  }
  const int S = m.IPOS;
  const char first = col(m, S);
  if (first != '.' && !is_digit(first)) {
    say(con, {text(Text::kNumberNeeded)});
    say_and_stop(con, {columns(m, S, kLastCol)});
  }
  bool point = first == '.';
  int K = S + 1;
  while (K <= kLastCol && (is_digit(m.LINE[K]) || m.LINE[K] == '.')) {
    if (m.LINE[K] == '.') point = true;
    ++K;
  }
  if (K > kLastCol) {
    say(con, {text(Text::kNumberOutOfRange)});
    say_and_stop(con, {columns(m, S, kLastCol)});
  }
  m.IPOS = K - 1;
  const int L = m.IPOS - S + 1;
  if (L > kMaxNumberChars) {
    const std::string_view digits = columns(m, S, m.IPOS);
    say(con, {text(Text::kNumberOver10), digits.substr(0, kLongNumberShown)});
    // A number of 60 characters gives three records, with 24, 24 and 12 of its characters.
    for (std::size_t at = kLongNumberShown; at < digits.size(); at += kLongNumberShown) {
      say(con, {digits.substr(at, kLongNumberShown)});
    }
    console::stop();
  }
  // The sign position, at most 10 characters and an appended point fill the 12 places exactly, so
  // nothing is cut.
  VALUE = blank_field<kNumLen>();
  std::copy_n(m.LINE.data() + S, L, VALUE.data() + 1);
  if (NEG) VALUE[0] = '-';
  // The text starts at index 1, so index L + 1 is the first free place: "250" has L = 3 and
  // becomes " 250." with the point at index 4.
  if (!point) VALUE[static_cast<std::size_t>(L) + 1] = '.';
}

}  // namespace modconv
