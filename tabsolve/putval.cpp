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
// `end`, over blanks.
void put_real_ending_at(char* end, double v) {
  char text[2 * kRealWidth];
  std::memset(text, ' ', kRealWidth);
  const char* text_end = console::put_free_real_text(text + kRealWidth, v);
  std::memcpy(end - kRealWidth, text_end - kRealWidth, kRealWidth);
}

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
    put_real_ending_at(first + 1 + kWarningText.size() + kRealWidth, w.X);
    put_digits_ending_at(first + kFirstLength, w.NUM);
    put_digits_ending_at(second + 1 + kIntWidth, w.DEN);
    put_real_ending_at(second + kSecondLength, w.ERRMIN);
    lengths[2 * k] = kFirstLength;
    lengths[2 * k + 1] = kSecondLength;
  }
  out.records_in_place(buffer.data(), std::span<const std::size_t>(lengths.data(), 2 * count));
  warnings.count = 0;
}

}  // namespace tabsolve
