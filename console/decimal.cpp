// Exact binary-to-decimal conversion with a small base-10^9 big integer.
#include "console/decimal.hpp"

#include <cstdint>
#include <cstring>
#include <vector>

namespace console {
namespace {

constexpr std::uint32_t kLimbBase = 1000000000U;

// Little-endian base-10^9 integer.
using Big = std::vector<std::uint32_t>;

void mul_small(Big& b, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (auto& limb : b) {
    // The 64-bit product cannot overflow: a limb is below 10^9, the factor below 2^32, and the
    // carry stays below 2^32.
    const std::uint64_t cur = static_cast<std::uint64_t>(limb) * factor + carry;
    limb = static_cast<std::uint32_t>(cur % kLimbBase);
    carry = cur / kLimbBase;
  }
  while (carry != 0) {
    b.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
    carry /= kLimbBase;
  }
}

Big from_u64(std::uint64_t v) {
  Big b;
  while (v != 0) {
    b.push_back(static_cast<std::uint32_t>(v % kLimbBase));
    v /= kLimbBase;
  }
  return b;
}

std::string to_digits(const Big& b) {
  if (b.empty()) return {};
  std::string s = std::to_string(b.back());
  for (std::size_t i = b.size() - 1; i-- > 0;) {
    std::string part = std::to_string(b[i]);
    // Every limb but the highest stands for nine digits, so its zeros must be restored: limbs {5,
    // 1} give "1000000005", not "15".
    s.append(9 - part.size(), '0');
    s += part;
  }
  return s;
}

}  // namespace

Decimal exact_decimal(double value) {
  Decimal d;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  d.negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t mant = bits & ((std::uint64_t{1} << 52) - 1);
  int exp2 = 0;
  if (biased == 0) {
    // An exponent field of zero marks zero or a subnormal, which has no implicit leading bit.
    exp2 = -1074;
  } else {
    mant |= std::uint64_t{1} << 52;
    // 1075 is the exponent bias 1023 plus the 52 fraction bits, since mant is taken as an integer.
    exp2 = biased - 1075;
  }
  if (mant == 0) return d;
  // Dropping factors of two keeps the big integer small. It ends because mant is nonzero here. For
  // 0.5, mant becomes 1 and exp2 becomes -1, giving 5 / 10^1.
  while ((mant & 1U) == 0) {
    mant >>= 1;
    ++exp2;
  }
  Big big = from_u64(mant);
  int shift10 = 0;  // value = big / 10^shift10
  if (exp2 >= 0) {
    int e = exp2;
    while (e >= 29) {
      mul_small(big, 1U << 29);
      e -= 29;
    }
    mul_small(big, 1U << e);
  } else {
    // m * 2^-k = m * 5^k / 10^k
    int k = -exp2;
    shift10 = k;
    while (k >= 13) {
      // 5^13 is the largest power of five that fits the 32-bit factor.
      mul_small(big, 1220703125U);  // 5^13
      k -= 13;
    }
    std::uint32_t p = 1;
    for (int i = 0; i < k; ++i) p *= 5;
    mul_small(big, p);
  }
  d.digits = to_digits(big);
  // The exponent must be taken before the trailing zeros go: 1000 has four digits, hence exp10 4,
  // and is then stored as "1".
  d.exp10 = static_cast<int>(d.digits.size()) - shift10;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

void round_significant(Decimal& d, int keep) {
  const int n = static_cast<int>(d.digits.size());
  if (keep >= n) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  // With keep 0 the first digit decides: 0.75 has exp10 0 and becomes "1" with exp10 1, which is
  // 1.
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
      d.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      // The carry ran through every kept digit: "996" cut to two digits turns "99" into "00", then
      // "100" with exp10 one higher, and the zeros are stripped below.
      d.digits.insert(d.digits.begin(), '1');
      ++d.exp10;
    } else {
      ++d.digits[static_cast<std::size_t>(i)];
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

char digit_at(const Decimal& d, int pos) {
  if (pos < 0 || pos >= static_cast<int>(d.digits.size())) return '0';
  return d.digits[static_cast<std::size_t>(pos)];
}

}  // namespace console
