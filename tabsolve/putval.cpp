// tabsolve: the fraction search and the cell layouts.
//
// The fast search rests on two facts. First, the plain search stops at the
// first denominator DD whose error |X - NN/DD| is below PREC, and NN/DD is
// then a reduced fraction p/q of denominators up to 200 (q divides DD) lying
// within PREC of X; so no denominator below the smallest q of a fraction
// near X can stop it. The table of those fractions, sorted, gives that q
// for a window a little wider than PREC, wide enough to cover every
// rounding of the computed errors; the plain steps then run from q on, so
// the stopping denominator and its error are the ones the plain search
// computes. Second, when no fraction of the table lies in that window, every
// error stays above PREC, the search tries all 200 denominators, and the
// smallest error belongs to one of the two table neighbours of X: any other
// fraction is farther by at least 1/(200*199), far more than any rounding,
// every denominator that gives a neighbour gives it with the same computed
// error, and the smallest such denominator is the neighbour's own. The
// plain steps at those two denominators, in order, give the result.
#include "tabsolve/putval.hpp"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <string_view>
#include <utility>

#include "console/format.hpp"
#include "tabsolve/putval_table.hpp"

namespace tabsolve {
namespace {

// X*DD + 0.5 must stay below this, 2^31, for its truncation to fit 32 bits.
constexpr double kNumeratorLimit = static_cast<double>(std::numeric_limits<std::int32_t>::max()) + 1.0;

// One step of the search: the numerator nearest to X*DD and its error.
struct Step {
  bool fits = false;  // X*DD + 0.5 is below the 32-bit limit
  std::int32_t NN = 0;
  double ERR = 0.0;
};

inline Step step(double X, std::int32_t DD) {
  Step s;
  const double scaled = X * static_cast<double>(DD) + 0.5;
  if (!(scaled < kNumeratorLimit)) return s;
  s.fits = true;
  s.NN = static_cast<std::int32_t>(scaled);
  s.ERR = std::fabs(X - static_cast<double>(s.NN) / static_cast<double>(DD));
  return s;
}

using putval_table::kFastLimit;
using putval_table::kFractionTable;
using putval_table::kWindow;
using putval_table::kWindows;

}  // namespace

namespace putval_table {

constexpr Fractions kFractionTable = make_fractions();
constexpr Pieces kPieces = make_pieces(kFractionTable, kWindow);
constexpr Windows kWindows = make_windows(kPieces);
constexpr NumberTexts kNumberTexts = make_number_texts();
constexpr NumeratorTexts kNumeratorTexts = make_numerator_texts();
constexpr DenTexts kDenTexts = make_den_texts();
static_assert(kFractionTable.value[kFractions - 1] == 1.0);
static_assert(kWindows.most_per_bucket <= 2);

}  // namespace putval_table

namespace {

// The index k of the fractions around frac: value[k] <= frac < value[k+1].
inline std::size_t neighbours(double frac) {
  std::size_t k =
      kFractionTable.start[static_cast<std::size_t>(frac * static_cast<double>(putval_table::kBuckets))];
  while (kFractionTable.value[k + 1] <= frac) ++k;
  return k;
}

Fraction found(Fraction f, std::int32_t DEN, const Step& s, bool warning) {
  f.DEN = DEN;
  f.NUM = s.NN;
  f.ERRMIN = s.ERR;
  f.warning = warning;
  return f;
}

}  // namespace

Fraction find_fraction_plain(double VAL, double RINF) {
  Fraction f;
  f.X = VAL > 0.0 ? VAL : -VAL;
  f.negative = VAL < 0.0;
  double ERRMIN = RINF;
  bool close = false;
  for (std::int32_t DD = 1; DD <= kMaxDen; ++DD) {
    const Step s = step(f.X, DD);
    if (!s.fits) break;
    if (s.ERR < ERRMIN) {
      ERRMIN = s.ERR;
      f.DEN = DD;
      f.NUM = s.NN;
      if (ERRMIN < PREC) {
        close = true;
        break;
      }
    }
  }
  f.ERRMIN = ERRMIN;
  f.warning = f.DEN != 0 && !close;
  return f;
}

Fraction find_fraction(double VAL, double RINF) {
  Fraction f;
  f.X = VAL > 0.0 ? VAL : -VAL;
  f.negative = VAL < 0.0;
  const double X = f.X;
  // Every error is below 1 < RINF, so the first step always counts.
  if (!(X < kFastLimit) || !(RINF > 1.0)) return find_fraction_plain(VAL, RINF);

  // X is below 2^20: the truncation is the floor, and the rest is exact.
  const double frac = X - static_cast<double>(static_cast<std::int32_t>(X));
  const std::int32_t first =
      putval_table::window_denominator(static_cast<std::uint32_t>(frac * putval_table::kPositionScale));

  if (first <= kMaxDen) {
    for (std::int32_t DD = first; DD <= kMaxDen; ++DD) {
      const Step s = step(X, DD);
      if (s.ERR < PREC) return found(f, DD, s, false);
    }
    return find_fraction_plain(VAL, RINF);
  }

  // No fraction near X: the best of the two neighbours, the smaller
  // denominator first, a later one winning only with a smaller error.
  const std::size_t k = neighbours(frac);
  std::int32_t d1 = kFractionTable.den[k];
  std::int32_t d2 = kFractionTable.den[k + 1];
  if (d2 < d1) std::swap(d1, d2);
  const Step s1 = step(X, d1);
  const Step s2 = step(X, d2);
  if (s1.ERR < PREC || s2.ERR < PREC) return find_fraction_plain(VAL, RINF);
  return s2.ERR < s1.ERR ? found(f, d2, s2, true) : found(f, d1, s1, true);
}

void put_cell(char* cell, const Fraction& f, char CH) {
  putval_table::put_cell_of(cell, f.negative ? -static_cast<std::int64_t>(f.NUM) : f.NUM, f.DEN, CH);
}

void put_searched_cell(const Precision& PRECISION, double VAL, char CH, char* cell, CellWarnings& warnings,
                       std::int32_t at) {
  const Fraction f = find_fraction(VAL, PRECISION.RINF);
  put_cell(cell, f, CH);
  if (f.warning && warnings.count < static_cast<std::int32_t>(warnings.list.size())) {
    warnings.list[static_cast<std::size_t>(warnings.count++)] = CellWarning{f.X, f.NUM, f.DEN, f.ERRMIN, at};
  }
}

namespace {

constexpr std::string_view kWarningText = " convert-warning: value,num,den,err=";

// The layout of the warning statement: the text (36 columns), X (24) and
// NUM (12 after a number) fill 72 of the 79 columns of the first record, so
// DEN (11, first in its record) and ERRMIN (25) go on in a second. Every
// item fits its field (a free-format real has at most 24 characters, a
// numerator at most 10 digits), so both records have fixed lengths.
constexpr std::size_t kRealWidth = console::kFreeRealWidth;
constexpr std::size_t kIntWidth = console::kFreeIntWidth;
constexpr std::size_t kFirstLength = 1 + kWarningText.size() + kRealWidth + kIntWidth + 1;
constexpr std::size_t kSecondLength = 1 + kIntWidth + kRealWidth + 1;
static_assert(console::kFreeRealMaxChars <= kRealWidth);

// Writes the free-format text of v right-justified so that it ends at
// `end`, over blanks: the general formatter, for the values
// put_warning_real_ending_at leaves to it.
void put_real_ending_at(char* end, double v) {
  char text[2 * kRealWidth];
  std::memset(text, ' ', kRealWidth);
  const char* text_end = console::put_free_real_text(text + kRealWidth, v);
  std::memcpy(end - kRealWidth, text_end - kRealWidth, kRealWidth);
}

__extension__ using Uint128 = unsigned __int128;

constexpr std::uint64_t kTen15 = 1000000000000000ULL;
constexpr std::uint64_t kTen16 = 10000000000000000ULL;

// 5^0 .. 5^kLargestScale, each below 2^64.
constexpr int kLargestScale = 21;
constexpr std::array<std::uint64_t, kLargestScale + 1> kPow5 = [] {
  std::array<std::uint64_t, kLargestScale + 1> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 5;
  return p;
}();

// The 8 decimal digits of v (below 10^8), zeros in front, as 8 bytes in
// text order, through lanes of one 64-bit word: two 4-digit halves, then
// four 2-digit quarters, then the digits; each division by 100 or by 10 is
// a multiply and a shift that is exact in its range (v * 10486 / 2^20 for
// v below 10^4, v * 103 / 2^10 for v below 100), and no lane carries into
// the next.
inline std::uint64_t eight_digits(std::uint32_t v) {
  std::uint64_t x = (v / 10000U) | (static_cast<std::uint64_t>(v % 10000U) << 32);
  const std::uint64_t hundreds = ((x * 10486U) >> 20) & 0x0000007F0000007FULL;
  x = hundreds | ((x - hundreds * 100U) << 16);
  const std::uint64_t tens = ((x * 103U) >> 10) & 0x000F000F000F000FULL;
  x = tens | ((x - tens * 10U) << 8);
  return x | 0x3030303030303030ULL;
}

}  // namespace

// The free-format form (console::put_free_real_text) of the two reals of a
// warning, X and ERRMIN, without the general formatter's cases: both are
// positive and normal, X below 2^31 and ERRMIN at least PREC, so the
// value's 16 significant digits come from one 64 x 64-bit product. The
// steps are the general formatter's: v = m * 2^e, 2^t <= v < 2^(t+1),
// k = floor(t * log10(2)), whole = v * 10^(15-k) (16 or 17 digits) rounded
// half away from zero at the 16th digit, exactly. Any other value goes to
// the general formatter.
void put_warning_real_ending_at(char* end, double v) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);  // no sign bit: v is positive
  const int t = biased - 1023;
  // From 2^-17 (below PREC) to 2^31, and never with the sign bit set.
  if (t < -17 || t > 31) {
    put_real_ending_at(end, v);
    return;
  }
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  int k = (t * 78913) >> 18;  // floor(t * log10(2)) in this range
  const int s = 15 - k;       // 6 .. 21
  // v * 10^s = m * 5^s * 2^(e + s), e = t - 52; e + s is negative here.
  const Uint128 n = static_cast<Uint128>(m) * kPow5[static_cast<std::size_t>(s)];
  const int r = 52 - t - s;  // 1 .. 127
  std::uint64_t whole = static_cast<std::uint64_t>(n >> r);
  bool half_up = ((n >> (r - 1)) & 1U) != 0;
  // With 17 digits the 17th decides the half. Chosen without branches: each
  // way is as likely as the other.
  const bool seventeen = whole >= kTen16;
  const std::uint64_t tenth = whole / 10;
  half_up = seventeen ? whole - 10 * tenth >= 5 : half_up;
  whole = seventeen ? tenth : whole;
  k += static_cast<int>(seventeen);
  whole += static_cast<std::uint64_t>(half_up);
  if (whole == kTen16) {  // 9.99...95 and up: one more digit before the point
    whole = kTen15;
    ++k;
  }
  const std::uint64_t high = eight_digits(static_cast<std::uint32_t>(whole / 100000000U));
  const std::uint64_t low = eight_digits(static_cast<std::uint32_t>(whole % 100000000U));
  const int exp10 = k + 1;  // v = 0.d1 d2 ... x 10^exp10
  if (exp10 >= 1 && exp10 <= 7) {
    // exp10 integer digits, the point, 15 decimals: the 16 digits, then
    // zeros.
    char digits[24];
    std::memcpy(digits, &high, 8);
    std::memcpy(digits + 8, &low, 8);
    std::memset(digits + 16, '0', 8);
    char* p = end - (exp10 + 16);
    std::memcpy(p, digits, 8);
    p[exp10] = '.';
    std::memcpy(p + exp10 + 1, digits + exp10, 15);
    return;
  }
  // d.ddddddddddddddd, E, the exponent's sign and three digits: the 16
  // digits written one place on, then the first moved in front of the
  // point.
  char* p = end - 22;
  std::memcpy(p + 1, &high, 8);
  std::memcpy(p + 9, &low, 8);
  p[0] = static_cast<char>(high & 0xFFU);
  p[1] = '.';
  const int e = exp10 - 1;
  const int magnitude = e < 0 ? -e : e;
  p[17] = 'E';
  p[18] = e < 0 ? '-' : '+';
  p[19] = '0';
  p[20] = static_cast<char>('0' + magnitude / 10);
  p[21] = static_cast<char>('0' + magnitude % 10);
}

namespace {

// The denominators 0..kMaxDen right-justified in 4 places, for the
// warnings' DEN: one copy instead of a loop whose length varies.
constexpr std::array<char, 4 * (kMaxDen + 1)> kWarningDens = [] {
  std::array<char, 4 * (kMaxDen + 1)> t{};
  for (std::int32_t d = 0; d <= kMaxDen; ++d) {
    char* p = t.data() + 4 * d;
    p[0] = ' ';
    p[1] = d >= 100 ? static_cast<char>('0' + d / 100) : ' ';
    p[2] = d >= 10 ? static_cast<char>('0' + d / 10 % 10) : ' ';
    p[3] = static_cast<char>('0' + d % 10);
  }
  return t;
}();

// Writes the digits of v (never negative) so that they end at `end`.
void put_digits_ending_at(char* end, std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  do {
    *--end = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
}

}  // namespace

void write_cell_warnings(console::RecordSink& out, CellWarnings& warnings) {
  if (warnings.count == 0) return;
  // The records of all the kept warnings are built one after the other, each
  // followed by a spare byte, after the room the console may use in front,
  // and go to the sink together. Each warning's pair starts as a copy of
  // the blank pair with the text.
  constexpr std::size_t kRoom = console::RecordSink::kHeadroom;
  constexpr std::size_t kPair = kFirstLength + 1 + kSecondLength + 1;
  constexpr std::size_t kMostWarnings = std::tuple_size_v<decltype(warnings.list)>;
  static constexpr std::array<char, kPair> kBlankPair = [] {
    std::array<char, kPair> pair{};
    for (char& c : pair) c = ' ';
    for (std::size_t i = 0; i < kWarningText.size(); ++i) pair[1 + i] = kWarningText[i];
    return pair;
  }();
  std::array<char, kRoom + kMostWarnings * kPair> buffer;
  std::array<std::size_t, 2 * kMostWarnings> lengths;
  const auto count = static_cast<std::size_t>(warnings.count);
  for (std::size_t k = 0; k < count; ++k) {
    const CellWarning& w = warnings.list[k];
    char* const first = buffer.data() + kRoom + k * kPair;
    char* const second = first + kFirstLength + 1;
    std::memcpy(first, kBlankPair.data(), kPair);
    put_warning_real_ending_at(first + 1 + kWarningText.size() + kRealWidth, w.X);
    put_digits_ending_at(first + kFirstLength, w.NUM);
    // DEN is within 1..kMaxDen (a warning has a fraction), in a field of
    // blanks.
    std::memcpy(second + 1 + kIntWidth - 4, kWarningDens.data() + 4 * w.DEN, 4);
    put_warning_real_ending_at(second + kSecondLength, w.ERRMIN);
    lengths[2 * k] = kFirstLength;
    lengths[2 * k + 1] = kSecondLength;
  }
  out.records_in_place(buffer.data(), std::span<const std::size_t>(lengths.data(), 2 * count));
  warnings.count = 0;
}

}  // namespace tabsolve
