// Fixed-column and free-format number formatting. Rounding is decided on the
// exact binary value: |x| = m * 2^e is scaled by a power of ten as the exact
// 128-bit integer m * 5^s shifted by e + s bits, so the digits and the
// remainder that decides a half are exact. Values whose scaled form does
// not fit take the full decimal expansion.
#include "console/format.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "console/decimal.hpp"

namespace console {
namespace {

__extension__ using Uint128 = unsigned __int128;

constexpr int kMaxSignificant = 16;
constexpr std::uint64_t kTen15 = 1000000000000000ULL;
constexpr std::uint64_t kTen16 = 10000000000000000ULL;
// Largest power of five the scaling uses: m * 5^32 stays below 2^128.
constexpr int kMaxScale = 32;

constexpr std::array<Uint128, kMaxScale + 1> make_pow5() {
  std::array<Uint128, kMaxScale + 1> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 5;
  return p;
}
constexpr std::array<Uint128, kMaxScale + 1> kPow5 = make_pow5();
// The last power of five below 2^64.
constexpr int kMaxScale64 = 27;
static_assert(kPow5[kMaxScale64] >> 64 == 0 && kPow5[kMaxScale64 + 1] >> 64 != 0);

constexpr std::array<std::uint64_t, 20> make_pow10() {
  std::array<std::uint64_t, 20> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}
constexpr std::array<std::uint64_t, 20> kPow10 = make_pow10();

// |value| of a finite double as m * 2^exp2, m below 2^53.
struct Binary {
  std::uint64_t m = 0;
  int exp2 = 0;
};

Binary binary_of(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  Binary b;
  b.m = bits & ((std::uint64_t{1} << 52) - 1);
  b.exp2 = -1074;
  if (biased != 0) {
    b.m |= std::uint64_t{1} << 52;
    b.exp2 = biased - 1075;
  }
  return b;
}

// The steps of a free-format real are inlined into it (the tableau
// printer's warnings format two reals each): about an eighth fewer
// instructions than calls.
//
// m * 2^exp2 * 10^s split into its integer part `whole` and whether the
// rest is a half or more, for 0 <= s <= kMaxScale; false when the integer
// part does not fit 64 bits.
[[gnu::always_inline]] inline bool scaled(const Binary& b, int s, std::uint64_t& whole, bool& half_up) {
  const auto five = kPow5[static_cast<std::size_t>(s)];
  // Up to 5^27 the power fits 64 bits: one 64 x 64-bit product.
  const Uint128 n = s <= kMaxScale64 ? static_cast<Uint128>(b.m) * static_cast<std::uint64_t>(five)
                                     : static_cast<Uint128>(b.m) * five;
  const int shift = b.exp2 + s;
  half_up = false;
  if (shift >= 0) {
    if (shift >= 64 || (n >> (64 - shift)) != 0) return false;
    whole = static_cast<std::uint64_t>(n << shift);
    return true;
  }
  const int r = -shift;
  if (r > 128) {  // n / 2^r is below 1/2
    whole = 0;
    return true;
  }
  half_up = ((n >> (r - 1)) & 1U) != 0;
  const Uint128 q = r == 128 ? 0 : n >> r;
  if ((q >> 64) != 0) return false;
  whole = static_cast<std::uint64_t>(q);
  return true;
}

constexpr std::array<char, 200> make_pairs() {
  std::array<char, 200> t{};
  for (int i = 0; i < 100; ++i) {
    t[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    t[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return t;
}
constexpr std::array<char, 200> kPairs = make_pairs();

// Writes the `count` low decimal digits of v, zeros in front.
void put_digits(char* p, std::uint64_t v, int count) {
  char* q = p + count;
  while (q - p >= 2) {
    q -= 2;
    std::memcpy(q, &kPairs[static_cast<std::size_t>(2 * (v % 100))], 2);
    v /= 100;
  }
  if (q != p) *--q = static_cast<char>('0' + v % 10);
}

// Writes the 16 digits of v < 10^16: halves of 8 digits, quarters of 4, then
// pairs, so that the divisions do not wait on one another.
[[gnu::always_inline]] inline void put_16_digits(char* p, std::uint64_t v) {
  auto put4 = [](char* q, std::uint32_t w) {
    std::memcpy(q, &kPairs[static_cast<std::size_t>(2 * (w / 100))], 2);
    std::memcpy(q + 2, &kPairs[static_cast<std::size_t>(2 * (w % 100))], 2);
  };
  auto put8 = [&put4](char* q, std::uint32_t w) {
    put4(q, w / 10000);
    put4(q + 4, w % 10000);
  };
  put8(p, static_cast<std::uint32_t>(v / 100000000U));
  put8(p + 8, static_cast<std::uint32_t>(v % 100000000U));
}

void append_justified(std::string& out, std::string_view text, int width) {
  if (static_cast<int>(text.size()) > width) {
    out.append(static_cast<std::size_t>(width), '*');
    return;
  }
  out.append(static_cast<std::size_t>(width) - text.size(), ' ');
  out.append(text);
}

// The real field through the full decimal expansion.
void append_real_field_exact(std::string& out, double value, int width, int decimals) {
  Decimal d = exact_decimal(value);
  int keep = d.exp10 + decimals;
  if (keep > kMaxSignificant) keep = kMaxSignificant;
  round_significant(d, keep);
  std::string text;
  if (d.negative && !d.digits.empty()) text += '-';
  for (int i = 0; i < d.exp10; ++i) text += digit_at(d, i);
  if (d.exp10 <= 0 && decimals == 0) text += '0';
  text += '.';
  for (int i = 0; i < decimals; ++i) text += digit_at(d, d.exp10 + i);
  append_justified(out, text, width);
}

// Room for the 16 significant digits of a free-format real and the zeros
// that may follow them in the fixed form.
constexpr std::size_t kDigitsRoom = 24;

// Writes the free-format form of a sign and 16 significant digits with the
// exponent exp10 (value = 0.d1 d2 ... x 10^exp10); `digits` holds
// kDigitsRoom characters, '0' after the 16th.
[[gnu::always_inline]] inline char* put_free_form(char* p, bool negative, const char* digits, int exp10) {
  if (negative) *p++ = '-';
  if (exp10 >= 1 && exp10 <= 7) {
    // exp10 integer digits, the point, then 15 decimals: the other digits
    // and zeros.
    std::memcpy(p, digits, 8);
    p[exp10] = '.';
    std::memcpy(p + exp10 + 1, digits + exp10, 15);
    return p + exp10 + 16;
  }
  p[0] = digits[0];
  p[1] = '.';
  std::memcpy(p + 2, digits + 1, 15);
  p += 17;
  const int e = exp10 - 1;
  *p++ = 'E';
  *p++ = e < 0 ? '-' : '+';
  const int mag = e < 0 ? -e : e;
  *p++ = static_cast<char>('0' + mag / 100);
  *p++ = static_cast<char>('0' + (mag / 10) % 10);
  *p++ = static_cast<char>('0' + mag % 10);
  return p;
}

// The free-format text through the full decimal expansion.
char* put_free_real_exact(char* p, double value) {
  Decimal d = exact_decimal(value);
  round_significant(d, kMaxSignificant);
  char digits[kDigitsRoom];
  for (int i = 0; i < static_cast<int>(kDigitsRoom); ++i) digits[i] = digit_at(d, i);
  return put_free_form(p, d.negative, digits, d.exp10);
}

// The 16 significant digits of a finite non-zero value, rounded half away
// from zero, and its exponent after rounding; false when the value is out
// of the scaled range (below about 1e-17, from 1e16 on, subnormal).
inline bool significant_digits(double value, char* digits, int& exp10) {
  const Binary b = binary_of(value);
  if (b.m < (std::uint64_t{1} << 52)) return false;
  // 2^t <= |value| < 2^(t+1) and k = floor(t * log10(2)), so 10^k <= 2^t
  // and 2^(t+1) < 10^(k+2): the value scaled by 10^(15-k) has 16 or 17
  // digits. With 17 the 16 are its tenth, the last digit deciding the half
  // (the rest below it is under one unit). Anything else (out of the
  // scaled range) is left to the full expansion.
  const int t = b.exp2 + 52;
  int k = (t * 78913) >> 18;
  const int s = kMaxSignificant - 1 - k;
  std::uint64_t whole = 0;
  bool half_up = false;
  if (s < 0 || s > kMaxScale || !scaled(b, s, whole, half_up) || whole < kTen15 || whole >= 10 * kTen16) {
    return false;
  }
  if (whole >= kTen16) {
    half_up = whole % 10 >= 5;
    whole /= 10;
    ++k;
  }
  if (half_up) ++whole;
  if (whole == kTen16) {  // 9.99...95 and up: one more digit before the point
    whole = kTen15;
    ++k;
  }
  put_16_digits(digits, whole);
  exp10 = k + 1;
  return true;
}

}  // namespace

void append_int_field(std::string& out, std::int64_t value, int width) {
  // The field is built right-justified in one buffer and appended at once.
  constexpr int kRoom = 32;
  char buf[kRoom];
  std::memset(buf, ' ', kRoom);
  char* q = buf + kRoom;
  std::uint64_t u = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  while (u >= 100) {
    q -= 2;
    std::memcpy(q, &kPairs[static_cast<std::size_t>(2 * (u % 100))], 2);
    u /= 100;
  }
  if (u >= 10) {
    q -= 2;
    std::memcpy(q, &kPairs[static_cast<std::size_t>(2 * u)], 2);
  } else {
    *--q = static_cast<char>('0' + u);
  }
  if (value < 0) *--q = '-';
  const auto len = static_cast<int>(buf + kRoom - q);
  if (len > width) {
    out.append(static_cast<std::size_t>(width), '*');
  } else if (width <= kRoom) {
    out.append(buf + kRoom - width, static_cast<std::size_t>(width));
  } else {
    out.append(static_cast<std::size_t>(width - len), ' ');
    out.append(q, static_cast<std::size_t>(len));
  }
}

void append_real_field(std::string& out, double value, int width, int decimals) {
  if (!std::isfinite(value)) {
    out.append(static_cast<std::size_t>(width), '*');
    return;
  }
  // Rounded at the last decimal with at most 16 significant digits before
  // it: the exact scaled value. Otherwise the full expansion.
  std::uint64_t D = 0;
  bool half_up = false;
  if (decimals < 0 || decimals > kMaxSignificant ||
      !(std::fabs(value) <
        static_cast<double>(kPow10[static_cast<std::size_t>(kMaxSignificant - decimals)])) ||
      !scaled(binary_of(value), decimals, D, half_up)) {
    append_real_field_exact(out, value, width, decimals);
    return;
  }
  if (half_up) ++D;
  char text[24];
  char* p = text;
  if (D != 0 && std::signbit(value)) *p++ = '-';
  const std::uint64_t whole = D / kPow10[static_cast<std::size_t>(decimals)];
  if (whole != 0) {
    int n = 1;
    while (n < 19 && whole >= kPow10[static_cast<std::size_t>(n)]) ++n;
    put_digits(p, whole, n);
    p += n;
  } else if (decimals == 0) {
    *p++ = '0';
  }
  *p++ = '.';
  put_digits(p, D % kPow10[static_cast<std::size_t>(decimals)], decimals);
  p += decimals;
  append_justified(out, std::string_view(text, static_cast<std::size_t>(p - text)), width);
}

std::string int_field(std::int64_t value, int width) {
  std::string s;
  append_int_field(s, value, width);
  return s;
}

std::string real_field(double value, int width, int decimals) {
  std::string s;
  append_real_field(s, value, width, decimals);
  return s;
}

char* put_free_real_text(char* out, double value) {
  auto put = [out](std::string_view t) {
    std::memcpy(out, t.data(), t.size());
    return out + t.size();
  };
  if (std::isnan(value)) return put("NaN");
  if (std::isinf(value)) return put(value < 0 ? "-Infinity" : "Infinity");
  if (value == 0.0) return put("0.000000000000000E+000");
  char digits[kDigitsRoom];
  std::memset(digits + kMaxSignificant, '0', kDigitsRoom - kMaxSignificant);
  int exp10 = 0;
  if (!significant_digits(value, digits, exp10)) return put_free_real_exact(out, value);
  return put_free_form(out, std::signbit(value), digits, exp10);
}

std::string free_real_text(double value) {
  char buf[kFreeRealMaxChars];
  return std::string(buf, put_free_real_text(buf, value));
}

}  // namespace console
