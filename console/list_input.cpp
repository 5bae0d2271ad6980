// Free-format input: separators, nulls, repeat counts, "/", and the number
// forms with their run-time errors.
#include "console/list_input.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace console {
namespace {

constexpr std::int64_t kIntLimit = std::int64_t{1} << 31;  // magnitudes must stay below
constexpr std::string_view kRead = "READ";

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Value of a digit in bases up to 36, or 99 for a character that is no digit.
int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return 99;
}

// Digits of `text` in `base`; -1 when one is not a digit of that base, or when
// there is none; kIntLimit when the magnitude reaches 2^31.
std::int64_t digits_value(std::string_view text, int base) {
  if (text.empty()) return -1;
  std::int64_t v = 0;
  bool big = false;
  for (char c : text) {
    const int d = digit_value(c);
    if (d >= base) return -1;
    if (!big) {
      v = v * base + d;
      if (v >= kIntLimit) big = true;
    }
  }
  return big ? kIntLimit : v;
}

bool starts_quoted(std::string_view t) {
  return !t.empty() && (t.front() == '\'' || t.front() == '"' || t.front() == '(');
}

// Magnitude of an optionally signed integer text, with the radix form; the
// errors for a bad digit use `invalid`.
std::int64_t signed_integer(std::string_view text, std::string_view unit, ErrorCode invalid) {
  bool neg = false;
  std::string_view body = text;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    neg = body.front() == '-';
    body.remove_prefix(1);
  }
  std::int64_t mag = 0;
  const auto hash = body.find('#');
  if (hash != std::string_view::npos) {
    if (body.find('#', hash + 1) != std::string_view::npos) fail(ErrorCode::kMultipleRadix, kRead, unit);
    const std::int64_t base = digits_value(body.substr(0, hash), 10);
    if (base < 2 || base > 36) fail(ErrorCode::kIllegalRadix, kRead, unit);
    mag = digits_value(body.substr(hash + 1), static_cast<int>(base));
  } else {
    mag = digits_value(body, 10);
  }
  if (mag < 0) fail(invalid, kRead, unit);
  if (mag >= kIntLimit) fail(ErrorCode::kIntegerOverflow, kRead, unit);
  return neg ? -mag : mag;
}

// True when `t` is a decimal real: [sign] digits [. digits] or [sign] . digits,
// then optionally E or D (either case), an optional sign and digits.
bool decimal_real_form(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t mant_digits = 0;
  while (i < t.size() && is_digit(t[i])) ++i, ++mant_digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && is_digit(t[i])) ++i, ++mant_digits;
  }
  if (mant_digits == 0) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exp_digits = 0;
    while (i < t.size() && is_digit(t[i])) ++i, ++exp_digits;
    if (exp_digits == 0) return false;
  }
  return i == t.size();
}

}  // namespace

LineSource::LineSource(std::istream& in, std::string name) : in_(in), name_(std::move(name)) {}

bool LineSource::next(std::string& line) {
  line.clear();
  // Left uninitialised: getline writes every byte it hands back.
  if (!chunk_) chunk_ = std::unique_ptr<char[]>(new char[kChunk + 1]);
  // Each step takes up to kChunk bytes and the LF after them. A failbit
  // alone says that kChunk bytes were taken and the next one is no LF.
  for (;;) {
    in_.getline(chunk_.get(), static_cast<std::streamsize>(kChunk + 1));
    if (in_.bad()) fail(ErrorCode::kReadFailed, kRead, name_);
    const auto taken = static_cast<std::size_t>(in_.gcount());
    if (in_.eof()) {
      line.append(chunk_.get(), taken);
      if (line.empty()) return false;
      break;
    }
    if (!in_.fail()) {
      line.append(chunk_.get(), taken - 1);
      break;
    }
    if (line.size() + kChunk >= kMaxRecordLength) fail(ErrorCode::kRecordTooLong, kRead, name_);
    line.append(chunk_.get(), kChunk);
    in_.clear();
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

std::string read_whole_line(LineSource& src) {
  std::string line;
  if (!src.next(line)) fail(ErrorCode::kEndOfFile, kRead, src.name());
  return line;
}

std::int32_t parse_list_integer(std::string_view text, std::string_view unit_name) {
  if (starts_quoted(text)) fail(ErrorCode::kInvalidNumber, kRead, unit_name);
  return static_cast<std::int32_t>(signed_integer(text, unit_name, ErrorCode::kInvalidInteger));
}

double parse_list_real(std::string_view text, std::string_view unit_name) {
  if (starts_quoted(text)) fail(ErrorCode::kInvalidNumber, kRead, unit_name);
  if (text.find('#') != std::string_view::npos) {
    return static_cast<double>(signed_integer(text, unit_name, ErrorCode::kInvalidReal));
  }
  if (!decimal_real_form(text)) fail(ErrorCode::kInvalidReal, kRead, unit_name);
  std::string s(text);
  for (char& c : s) {
    if (c == 'D' || c == 'd') c = 'E';
  }
  errno = 0;
  const double v = std::strtod(s.c_str(), nullptr);
  if (std::isinf(v)) fail(ErrorCode::kInvalidReal, kRead, unit_name);
  return v;
}

ListRead::ListRead(LineSource& src) : src_(src) {}

void ListRead::fail_read(ErrorCode code) const { fail(code, kRead, src_.name()); }

std::optional<std::string> ListRead::next_value() {
  if (slash_) return std::nullopt;
  if (repeat_left_ > 0) {
    --repeat_left_;
    return repeat_value_;
  }
  for (;;) {
    if (!have_line_ || pos_ >= line_.size()) {
      if (!src_.next(line_)) fail_read(ErrorCode::kEndOfFile);
      have_line_ = true;
      pos_ = 0;
      sep_ = Sep::kLineStart;
      continue;
    }
    const char c = line_[pos_];
    if (is_blank(c)) {
      ++pos_;
      continue;
    }
    if (c == ',') {
      ++pos_;
      const bool null_value = sep_ != Sep::kAfterValue;
      sep_ = Sep::kAfterComma;
      if (null_value) return std::nullopt;
      continue;
    }
    if (c == '/') {
      ++pos_;
      slash_ = true;
      return std::nullopt;
    }
    const std::size_t start = pos_;
    if (c == '\'' || c == '"') {
      // a quoted text runs to its closing quote
      const std::size_t close = line_.find(c, pos_ + 1);
      pos_ = close == std::string::npos ? line_.size() : close + 1;
    }
    while (pos_ < line_.size() && !is_blank(line_[pos_]) && line_[pos_] != ',' && line_[pos_] != '/') {
      ++pos_;
    }
    sep_ = Sep::kAfterValue;
    std::string token = line_.substr(start, pos_ - start);
    // A repeat count: unsigned decimal digits and "*".
    std::size_t k = 0;
    while (k < token.size() && is_digit(token[k])) ++k;
    if (k > 0 && k < token.size() && token[k] == '*') {
      const std::int64_t r = digits_value(std::string_view(token).substr(0, k), 10);
      if (r >= kIntLimit) fail_read(ErrorCode::kIntegerOverflow);
      if (r == 0) fail_read(ErrorCode::kRepeatNotPositive);
      std::string rest = token.substr(k + 1);
      std::size_t k2 = 0;
      while (k2 < rest.size() && is_digit(rest[k2])) ++k2;
      if (k2 > 0 && k2 < rest.size() && rest[k2] == '*') fail_read(ErrorCode::kMultipleRepeat);
      repeat_value_ = rest.empty() ? std::nullopt : std::optional<std::string>(rest);
      repeat_left_ = r - 1;
      return repeat_value_;
    }
    return token;
  }
}

void ListRead::item(std::int32_t& v) {
  auto text = next_value();
  if (text) v = parse_list_integer(*text, src_.name());
}

void ListRead::item(double& v) {
  auto text = next_value();
  if (text) v = parse_list_real(*text, src_.name());
}

void ListRead::finish() {
  if (!have_line_ && !slash_) {
    if (!src_.next(line_)) fail_read(ErrorCode::kEndOfFile);
  }
  have_line_ = false;
  repeat_left_ = 0;
}

}  // namespace console
