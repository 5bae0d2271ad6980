// lp2tab: the refusal of a model that GLPK's reader did not take.
#include "lp2tab/read_refusal.hpp"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string_view>

#include "lp2tab/file_again.hpp"
#include "lp2tab/mps_fields.hpp"
#include "lp2tab/texts.hpp"

namespace lp2tab {
namespace {

// The line number of a message "PATH:N: ..." of GLPK's readers.
std::optional<long> message_line(std::string_view message, const std::string& path) {
  if (!message.starts_with(path) || message.size() <= path.size() || message[path.size()] != ':')
    return std::nullopt;
  long n = 0;
  std::size_t i = path.size() + 1;
  const std::size_t digits_start = i;
  while (i < message.size() && message[i] >= '0' && message[i] <= '9' && n < 1000000000) {
    n = n * 10 + (message[i] - '0');
    ++i;
  }
  if (i == digits_start || i >= message.size() || message[i] != ':') return std::nullopt;
  return n;
}

// Line `n` of the file (counting from 1), cut to its first `keep` bytes;
// nothing when the file cannot be read again or has fewer lines.
std::optional<std::string> file_line(const std::string& path, long n, std::size_t keep) {
  FileAgain f(path);
  std::string line;
  for (long k = 1; k <= n; ++k) {
    if (!f.next_line(line, k == n ? keep : 0))
      return k == n && f.is_open() ? std::optional<std::string>("") : std::nullopt;
  }
  return line;
}

std::string trimmed(std::string_view s) {
  const std::size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return "";
  const std::size_t e = s.find_last_not_of(' ');
  return std::string(s.substr(b, e - b + 1));
}

// Why a record that the model converter writes cannot be read, when the
// record named is one of those two.
std::string converter_record_reason(const std::string& message, const std::string& record) {
  // A COLUMNS record: the column's name, then the row's.
  if (message.find("'NONENONE'") != std::string::npos && field_text(record, kSecondName) == "NONENONE") {
    const std::string name = trimmed(field_text(record, kFirstName));
    return text(Text::kNoneNone, {name, name});
  }
  if (message.find("'************'") != std::string::npos) {
    return std::string(text(Text::kRangeAsterisks));
  }
  constexpr std::string_view kCannotConvert = "cannot convert '";
  const std::size_t quote = message.find(kCannotConvert);
  if (quote != std::string::npos) {
    const std::size_t from = quote + kCannotConvert.size();
    const std::string number = message.substr(from, message.find('\'', from) - from);
    if (std::count(number.begin(), number.end(), '.') > 1) return std::string(text(Text::kTwoPoints));
  }
  return "";
}

// The translator's lines that tell how far it went.
bool progress_line(std::string_view l) {
  return l.starts_with("Reading model section from ") || l.starts_with("Reading data section from ") ||
         l.ends_with(" lines were read") || l.ends_with(" line was read") || l.starts_with("Generating ") ||
         l == "Model has been successfully generated" ||
         l.starts_with("Model has been successfully processed");
}

// A line of the MathProg translator's that says what went wrong: none of
// its progress lines, and its context (the tokens read before the error)
// where there is one.
bool translator_message(Format format, std::string_view l) {
  if (format != Format::kMathProg || progress_line(l)) return false;
  if (l.starts_with("Context:")) return l.find_first_not_of(' ', 8) != std::string_view::npos;
  return true;
}

// The length of the well-formed UTF-8 sequence at the start of `text`, or
// 0 when it does not start one.
std::size_t utf8_length(std::string_view text) {
  const auto c = static_cast<unsigned char>(text[0]);
  std::size_t n = 0;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
  } else {
    return 0;
  }
  if (text.size() < n) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(text[k]) & 0xC0U) != 0x80U) return 0;
  }
  return n;
}

}  // namespace

std::string visible(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string s;
  const auto hex = [&s](unsigned char c) {
    s += "\\x";
    s += kHex[c >> 4];
    s += kHex[c & 0xF];
  };
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7F) {
        hex(c);
      } else {
        s += text[i];
      }
      ++i;
      continue;
    }
    // The controls 0x80-0x9F drive a terminal too (0x9B starts a command
    // like ESC [): as a byte of its own, as an 8-bit terminal reads it, and
    // written in UTF-8 (C2 80 to C2 9F), as a UTF-8 terminal reads it. Any
    // other UTF-8 character is copied whole.
    const std::size_t n = utf8_length(text.substr(i));
    if (n == 0) {
      if (c <= 0x9F) {
        hex(c);
      } else {
        s += text[i];
      }
      ++i;
    } else if (c == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      hex(c);
      hex(static_cast<unsigned char>(text[i + 1]));
      i += 2;
    } else {
      s.append(text.substr(i, n));
      i += n;
    }
  }
  return s;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::string refusal_text(const ModelSource& source, const std::string& said) {
  const std::string& path = source.path;
  std::string said_text = text(Text::kCannotRead, {path, format_name(source.format)});
  std::vector<std::string> shown;
  std::optional<long> line;
  std::string named;  // the file of that line: the model's, or a MathProg model's data file
  std::string error;
  for (const std::string& l : lines_of(said)) {
    std::optional<long> n = message_line(l, path);
    std::string file = path;
    if (!n && source.data) {
      n = message_line(l, *source.data);
      file = *source.data;
    }
    if (n || l.starts_with("Unable to open") || translator_message(source.format, l)) shown.push_back(l);
    if (n && !line && l.find(": warning: ") == std::string::npos) {
      line = n;
      named = file;
      error = l;
    }
  }
  if (shown.empty()) {
    for (const std::string& l : lines_of(said)) {
      if (!l.starts_with("Reading problem data")) shown.push_back(l);
    }
  }
  for (const std::string& l : shown) said_text += "\n  " + visible(l);
  if (line) {
    if (const std::optional<std::string> record = file_line(named, *line, 80)) {
      said_text += text(Text::kLineReads, {std::to_string(*line), visible(*record)});
      const std::string reason = converter_record_reason(error, *record);
      if (!reason.empty()) said_text += ":\n  " + reason;
    }
  }
  return said_text;
}

// GLPK's message when it stopped on a check of its own: the line before
// "Error detected in file ...", which names GLPK's source and not the
// model.
std::string stopped_text(const ModelSource& source, const std::string& said) {
  const std::string stopped = text(Text::kReaderStopped, {source.path, format_name(source.format)});
  const std::vector<std::string> lines = lines_of(said);
  for (std::size_t k = 1; k < lines.size(); ++k) {
    if (lines[k].starts_with("Error detected in file")) return stopped + ":\n  " + visible(lines[k - 1]);
  }
  return stopped;
}

}  // namespace lp2tab
