// tabsolve: the tables behind the fast fraction display, and the usual
// cases of a cell worked out inline from them. The tables are built at
// compile time in putval.cpp: the reduced fractions of [0, 1] with
// denominators up to 200, sorted; for every position in [0, 1) the smallest
// denominator of those fractions within a window around it; the texts of
// the numbers and denominators a cell holds.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tabsolve {

// Denominators tried, 1..kMaxDen.
inline constexpr std::int32_t kMaxDen = 200;
// The accuracy that ends the search: a single-precision 1.0e-4 widened.
inline constexpr double PREC = static_cast<double>(1.0e-4f);

}  // namespace tabsolve

namespace tabsolve::putval_table {

// The sorted fractions, and for each of kBuckets equal slices of [0, 1)
// the last fraction not above the slice's start.
inline constexpr std::size_t kFractions = 12233;
inline constexpr std::size_t kBuckets = 16384;

struct Fractions {
  std::array<double, kFractions> value{};
  std::array<std::uint8_t, kFractions> den{};
  std::array<std::uint16_t, kBuckets> start{};
};

constexpr Fractions make_fractions() {
  Fractions t;
  // Successive terms of the sorted sequence: from a/b and c/d the next is
  // (k*c - a)/(k*d - b) with k = (kMaxDen + b) / d.
  std::int32_t a = 0, b = 1, c = 1, d = kMaxDen;
  std::size_t n = 0;
  t.value[n] = 0.0;
  t.den[n++] = 1;
  while (c <= kMaxDen) {
    const std::int32_t k = (kMaxDen + b) / d;
    const std::int32_t e = k * c - a;
    const std::int32_t g = k * d - b;
    a = c;
    b = d;
    c = e;
    d = g;
    t.value[n] = static_cast<double>(a) / static_cast<double>(b);
    t.den[n++] = static_cast<std::uint8_t>(b);
  }
  std::size_t j = 0;
  for (std::size_t i = 0; i < kBuckets; ++i) {
    const double from = static_cast<double>(i) / static_cast<double>(kBuckets);
    while (t.value[j + 1] <= from) ++j;
    t.start[i] = static_cast<std::uint16_t>(j);
  }
  return t;
}

// Positions are fixed-point: F = floor(frac * 2^31), kPositionBits bits. Fraction j counts for
// F when lo_j <= F <= hi_j, the window value_j -+ half_width widened
// outward by a unit or two of 2^-31 (so it holds every F whose frac lies in
// the real window). The smallest denominator of the fractions that count
// (kMaxDen + 1 when none does) changes only at some positions, the edges.
// The positions are cut into kWindowBuckets slices of 2^16; a slice holds
// at most two edges, and its record gives the denominator at the slice's
// start and after each edge inside it, with the edges' offsets in the slice.
inline constexpr int kPositionBits = 31;
inline constexpr double kPositionScale = static_cast<double>(std::uint64_t{1} << kPositionBits);
inline constexpr std::uint32_t kLastPosition = (std::uint32_t{1} << kPositionBits) - 1;
inline constexpr int kWindowShift = 16;
inline constexpr std::uint32_t kInBucket = (std::uint32_t{1} << kWindowShift) - 1;
inline constexpr std::size_t kWindowBuckets = std::size_t{1} << (kPositionBits - kWindowShift);

struct WindowBucket {
  std::uint16_t at[2] = {0, 0};       // offsets of the edges; a missing edge is 0
  std::uint8_t first[3] = {0, 0, 0};  // before, between and after them
  std::uint8_t spare = 0;
};

struct Windows {
  std::array<WindowBucket, kWindowBuckets> bucket{};
  int most_per_bucket = 0;  // must not exceed 2
};

// The edges in order with the denominator from each on (built as a
// constant of its own, so that each step stays within the compiler's
// budget for constant evaluation).
struct Pieces {
  std::array<std::int32_t, 2 * kFractions + 1> edge{};
  std::array<std::uint8_t, 2 * kFractions + 1> first{};
  std::size_t count = 0;
};

constexpr Pieces make_pieces(const Fractions& t, double half_width) {
  constexpr double kScale = kPositionScale;
  constexpr std::int64_t kLast = kLastPosition;
  std::array<std::int64_t, kFractions> lo{};
  std::array<std::int64_t, kFractions> hi{};
  for (std::size_t j = 0; j < kFractions; ++j) {
    const double below = (t.value[j] - half_width) * kScale;
    const double above = (t.value[j] + half_width) * kScale;
    lo[j] = below < 0.0 ? 0 : static_cast<std::int64_t>(below) - 1;
    if (lo[j] < 0) lo[j] = 0;
    hi[j] = above >= static_cast<double>(kLast) ? kLast : static_cast<std::int64_t>(above) + 2;
    if (hi[j] > kLast) hi[j] = kLast;
  }
  // Every position where the set of counting fractions changes: 0, each
  // lo_j and each hi_j + 1, merged in order (both lists are sorted, since
  // the values are and the windows are all alike).
  std::array<std::int64_t, 2 * kFractions + 1> pos{};
  std::size_t n = 0;
  pos[n++] = 0;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < kFractions || j < kFractions) {
    std::int64_t next = 0;
    if (j >= kFractions || (i < kFractions && lo[i] <= hi[j] + 1)) {
      next = lo[i++];
    } else {
      next = hi[j++] + 1;
    }
    if (next > kLast) continue;
    if (next != pos[n - 1]) pos[n++] = next;
  }
  // The smallest denominator from each position on: the counting fractions
  // are the run from the first with hi >= position to the last with lo <=
  // position. Only the positions where it changes are kept.
  Pieces p;
  std::size_t from = 0;
  std::size_t to = 0;
  for (std::size_t k = 0; k < n; ++k) {
    while (from < kFractions && hi[from] < pos[k]) ++from;
    while (to < kFractions && lo[to] <= pos[k]) ++to;
    std::int32_t best = kMaxDen + 1;
    for (std::size_t q = from; q < to; ++q) {
      if (t.den[q] < best) best = t.den[q];
    }
    if (p.count > 0 && p.first[p.count - 1] == best) continue;
    p.edge[p.count] = static_cast<std::int32_t>(pos[k]);
    p.first[p.count++] = static_cast<std::uint8_t>(best);
  }
  return p;
}

constexpr Windows make_windows(const Pieces& p) {
  const std::size_t edges = p.count;
  const auto& edge = p.edge;
  const auto& first = p.first;
  Windows w;
  std::size_t k = 0;  // the piece at the slice's start
  for (std::size_t b = 0; b < kWindowBuckets; ++b) {
    const std::int64_t start = static_cast<std::int64_t>(b) << kWindowShift;
    const std::int64_t end = start + (std::int64_t{1} << kWindowShift);
    while (k + 1 < edges && edge[k + 1] <= start) ++k;
    WindowBucket& r = w.bucket[b];
    r.first[0] = r.first[1] = r.first[2] = first[k];
    int inside = 0;
    for (std::size_t e = k + 1; e < edges && edge[e] < end; ++e) {
      if (inside < 2) {
        r.at[inside] = static_cast<std::uint16_t>(edge[e] - start);
        for (int f = inside + 1; f < 3; ++f) r.first[f] = first[e];
        if (inside == 0) r.at[1] = r.at[0];
      }
      ++inside;
    }
    if (inside > w.most_per_bucket) w.most_per_bucket = inside;
  }
  return w;
}

// The numbers a cell holds, -999..9999, each right-justified in 4 columns,
// then "****", then a pad byte: the last 3 columns of an entry from -99 to
// 999 are its 3-column form.
inline constexpr std::int32_t kLowest = -999;
inline constexpr std::int32_t kHighest = 9999;
inline constexpr std::size_t kStars = kHighest - kLowest + 1;  // the entry "****"
using NumberTexts = std::array<char, 4 * (kStars + 1) + 1>;

constexpr NumberTexts make_number_texts() {
  NumberTexts t{};
  for (std::int32_t v = kLowest; v <= kHighest; ++v) {
    char* p = t.data() + 4 * (v - kLowest);
    std::int32_t u = v < 0 ? -v : v;
    std::int32_t i = 3;
    do {
      p[i--] = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u != 0);
    if (v < 0) p[i--] = '-';
    while (i >= 0) p[i--] = ' ';
  }
  for (std::size_t i = 0; i < 4; ++i) t[4 * kStars + i] = '*';
  t[4 * kStars + 4] = ' ';
  return t;
}

// The numerators of fractions, -99..999: the last 3 columns of the 4-column
// form, then "/"; then "***/".
inline constexpr std::int32_t kLowestNumerator = -99;
inline constexpr std::int32_t kHighestNumerator = 999;
inline constexpr std::size_t kNumeratorStars = kHighestNumerator - kLowestNumerator + 1;
using NumeratorTexts = std::array<char, 4 * (kNumeratorStars + 1)>;

constexpr NumeratorTexts make_numerator_texts() {
  const NumberTexts whole = make_number_texts();
  NumeratorTexts t{};
  for (std::size_t e = 0; e <= kNumeratorStars; ++e) {
    const std::size_t from = e < kNumeratorStars ? 4 * (e + (kLowestNumerator - kLowest)) : 4 * kStars;
    for (std::size_t c = 0; c < 3; ++c) t[4 * e + c] = whole[from + 1 + c];
    t[4 * e + 3] = '/';
  }
  return t;
}

// Columns 5-7 of a cell for each DEN from 0 to 200, the marker's place left
// blank, after a byte for column 4 (so that the four are copied in one
// piece; the number's text, copied after them, gives column 4 its own
// character), and the marker's place, 0 to 2.
struct DenTexts {
  std::array<char, 4 * (kMaxDen + 1)> text{};
  std::array<std::uint8_t, kMaxDen + 1> mark{};
};

constexpr DenTexts make_den_texts() {
  DenTexts t;
  for (std::int32_t d = 0; d <= kMaxDen; ++d) {
    char* p = t.text.data() + 4 * d + 1;
    p[-1] = p[0] = p[1] = p[2] = ' ';
    if (d <= 1) {
      t.mark[static_cast<std::size_t>(d)] = 0;
    } else if (d <= 9) {
      p[0] = static_cast<char>('0' + d);
      t.mark[static_cast<std::size_t>(d)] = 1;
    } else {
      p[0] = d >= 100 ? '*' : static_cast<char>('0' + d / 10);
      p[1] = d >= 100 ? '*' : static_cast<char>('0' + d % 10);
      t.mark[static_cast<std::size_t>(d)] = 2;
    }
  }
  return t;
}

// The tables, defined in putval.cpp.
extern const Fractions kFractionTable;
extern const Windows kWindows;
extern const NumberTexts kNumberTexts;
extern const NumeratorTexts kNumeratorTexts;
extern const DenTexts kDenTexts;
// Half-width of the window of candidate fractions: PREC and a margin that
// covers the rounding of every error and of the window's own bounds.
inline constexpr double kWindow = PREC + 1.0e-8;
// The fast cases handle magnitudes below this; their computed errors are
// within 2^-32 of the true ones.
inline constexpr double kFastLimit = 1048576.0;

// A quicker test of |X - NUM/DEN| < PREC, as the search computes it, for X
// below kFastLimit: X*DEN is below 2^28, so its rounding is within 2^-25,
// and NUM is within 1/2 of it, so the difference is exact; when it is below
// DEN*kSureSlope - kSureOffset, the true error is below PREC - 2e-10 and the
// computed one, within 2^-32 of it, below PREC.
inline constexpr double kSureSlope = PREC - 2.0e-10;
inline constexpr double kSureOffset = 4.0e-8;

// The cell of the signed numerator NUM over DEN (0 to 200) with a blank
// marker, its 7 characters and nothing after them: a whole number (DEN
// 1) in columns 1-4, a fraction's numerator in 1-3 and "/" in 4; asterisks
// for a field the number does not fit, and for the whole-number field when
// DEN is 0. Both texts are picked without a branch: the kind of a cell
// changes from one cell to the next.
inline void put_blank_cell(char* cell, std::int64_t NUM, std::int32_t DEN) {
  // The offsets are 64-bit (NUM is); an offset within its table's range is
  // small, so it is narrowed only after that test (size_t may be 32 bits).
  const auto from_lowest = static_cast<std::uint64_t>(NUM - kLowest);
  const std::size_t whole_entry = DEN == 1 && from_lowest <= static_cast<std::uint64_t>(kHighest - kLowest)
                                      ? static_cast<std::size_t>(from_lowest)
                                      : kStars;
  const auto from_lowest_numerator = static_cast<std::uint64_t>(NUM - kLowestNumerator);
  const std::size_t numerator_entry =
      from_lowest_numerator <= static_cast<std::uint64_t>(kHighestNumerator - kLowestNumerator)
          ? static_cast<std::size_t>(from_lowest_numerator)
          : kNumeratorStars;
  const char* number =
      DEN <= 1 ? kNumberTexts.data() + 4 * whole_entry : kNumeratorTexts.data() + 4 * numerator_entry;
  // Columns 4-7 first, then 1-4: two copies of four bytes, the second
  // giving column 4 its character, and nothing written beyond the cell.
  std::memcpy(cell + 3, kDenTexts.text.data() + 4 * DEN, 4);
  std::memcpy(cell, number, 4);
}

// Where the marker of a cell of DEN goes.
inline std::size_t marker_place(std::int32_t DEN) {
  return 4 + kDenTexts.mark[static_cast<std::size_t>(DEN)];
}

// The cell of NUM over DEN with the marker CH.
inline void put_cell_of(char* cell, std::int64_t NUM, std::int32_t DEN, char CH) {
  put_blank_cell(cell, NUM, DEN);
  cell[marker_place(DEN)] = CH;
}

// The usual cases of the search, with RINF above 1 so that the first step
// always counts: a value below 2^20 that the smallest denominator of its
// window brings clearly within PREC (a whole number takes the same steps:
// its window gives denominator 1). The cell is then put_cell_of(cell, NUM,
// DEN, CH).
// (No member initializers: a row's worth is set up by every printed row.)
struct QuickFraction {
  std::int32_t NUM;  // signed: negative for a value below 0
  std::int32_t DEN;  // 1..200, or 0 when the search must settle the value
};

// The smallest denominator of the fractions within kWindow of `position`
// (at most kLastPosition), kMaxDen + 1 when there is none; without a
// branch.
inline std::int32_t window_denominator(std::uint32_t position) {
  const WindowBucket& r = kWindows.bucket[position >> kWindowShift];
  const std::uint32_t at = position & kInBucket;
  return r.first[static_cast<int>(at >= r.at[0]) + static_cast<int>(at >= r.at[1])];
}

// The denominators as doubles, to be loaded rather than converted.
struct DenValues {
  std::array<double, kMaxDen + 2> value{};
};
constexpr DenValues make_den_values() {
  DenValues t;
  for (std::size_t d = 0; d < t.value.size(); ++d) t.value[d] = static_cast<double>(d);
  return t;
}
inline constexpr DenValues kDenValues = make_den_values();

// Adding one of these to a value below 2^51 rounds it to the nearest
// integer, which the low bits of the sum then hold (the sum's exponent is
// 52 whatever the value): 2^52 for the positions, 1.5 * 2^52 for the
// numerators, whose rounded value is also read back as a double.
inline constexpr double kRoundPositions = 4503599627370496.0;
inline constexpr double kRoundNumerators = 6755399441055744.0;

// Works out the quick cases of VAL[0], ..., VAL[count - 1] (and of
// VAL[count] when count is odd: it must be readable) without a branch on the
// values, with the same operations on both lanes of vector registers (the
// compiler's vector types), in three passes over the run: the positions of
// all values, then their window denominators, then the numerators. The
// table reads of the middle pass do not wait on one another, so the
// processor has many of them under way at once; done value by value, each
// one waited at the head of a long chain of dependent steps.
//
// The position of X's fractional part is X * 2^31 (exact below 2^51)
// rounded to the nearest integer, its low 31 bits: one more than the
// floor at most, and every window of the table is widened outward by more
// than that, so the denominator found is never above the first that can
// reach PREC; when its fraction is surely within PREC it is the search's
// own result, else the search settles the value. The numerator is X * DEN
// rounded to the nearest integer, which is the search's truncation of
// X * DEN + 0.5 except at a half, where the error is far from PREC.
// `room` is the size of q: at least count rounded up to even.
template <std::size_t room>
inline void quick_fractions(const double* VAL, std::int32_t count, std::array<QuickFraction, room>& q) {
  using Doubles = double __attribute__((vector_size(16)));
  using Words = std::int64_t __attribute__((vector_size(16)));
  using Ints = std::int32_t __attribute__((vector_size(16)));
  static_assert(sizeof(QuickFraction) == 8 && offsetof(QuickFraction, DEN) == 4);
  static_assert(std::endian::native == std::endian::little);
  constexpr std::int64_t kNoSign = 0x7FFFFFFFFFFFFFFF;
  const auto pairs = static_cast<std::size_t>(count + 1) / 2;
  std::array<std::uint32_t, room> position;
  for (std::size_t k = 0; k < pairs; ++k) {
    Doubles v;
    std::memcpy(&v, VAL + 2 * k, sizeof v);
    const auto magnitude = reinterpret_cast<Doubles>(reinterpret_cast<Words>(v) & kNoSign);
    const Words near = magnitude < kFastLimit;  // all ones or zero; zero for a NaN
    const auto X = reinterpret_cast<Doubles>(reinterpret_cast<Words>(magnitude) & near);
    const Words at = reinterpret_cast<Words>(X * kPositionScale + kRoundPositions) & kLastPosition;
    position[2 * k] = static_cast<std::uint32_t>(at[0]);
    position[2 * k + 1] = static_cast<std::uint32_t>(at[1]);
  }
  for (std::size_t k = 0; k < 2 * pairs; ++k) q[k].DEN = window_denominator(position[k]);
  for (std::size_t k = 0; k < pairs; ++k) {
    Doubles v;
    std::memcpy(&v, VAL + 2 * k, sizeof v);
    const auto magnitude = reinterpret_cast<Doubles>(reinterpret_cast<Words>(v) & kNoSign);
    const Words near = magnitude < kFastLimit;
    const auto X = reinterpret_cast<Doubles>(reinterpret_cast<Words>(magnitude) & near);
    const std::int32_t den_0 = q[2 * k].DEN;
    const std::int32_t den_1 = q[2 * k + 1].DEN;
    const Doubles den = {kDenValues.value[static_cast<std::size_t>(den_0)],
                         kDenValues.value[static_cast<std::size_t>(den_1)]};
    const Doubles scaled = X * den;
    const Doubles rounded = scaled + kRoundNumerators;
    const Doubles diff = scaled - (rounded - kRoundNumerators);
    const auto off = reinterpret_cast<Doubles>(reinterpret_cast<Words>(diff) & kNoSign);
    const Words settled =
        near & (off < den * kSureSlope - kSureOffset) & (den <= static_cast<double>(kMaxDen));
    const Words negative = v < 0.0;  // all ones below 0
    const Words NUM = reinterpret_cast<Words>(rounded) & 0xFFFFFFFF;
    const Words signed_num = (NUM ^ negative) - negative;
    // The two results as NUM, DEN, NUM, DEN in one vector, stored at once:
    // the low halves of the lanes, which come first (the targets are all
    // little-endian).
    const Words dens = Words{den_0, den_1} & settled;
    const Ints both =
        __builtin_shufflevector(reinterpret_cast<Ints>(signed_num), reinterpret_cast<Ints>(dens), 0, 4, 2, 6);
    std::memcpy(&q[2 * k], &both, sizeof both);
  }
}

}  // namespace tabsolve::putval_table
