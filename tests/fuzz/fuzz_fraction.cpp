// Fuzz target: the fraction display's fast search (table of fractions,
// inline cells) against the plain search, denominator after denominator,
// for values the bytes choose: any 64-bit pattern, or a fraction p/q moved
// by a few units in the last place, or such a fraction plus or minus about
// PREC (the edge where the search stops). Every field of the fraction and
// every byte of the cell must agree.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "tabsolve/putval.hpp"

namespace {

using tabsolve::Fraction;

std::uint64_t bits_of(double v) {
  std::uint64_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

double value_from(const std::uint8_t* data, std::size_t size) {
  std::uint8_t b[10] = {};
  std::memcpy(b, data, size < sizeof b ? size : sizeof b);
  switch (b[0] % 3) {
    case 0: {
      double v = 0.0;
      std::memcpy(&v, b + 1, sizeof v);
      return v;
    }
    case 1: {
      const int p = static_cast<std::int16_t>(b[1] | b[2] << 8);
      const int q = 1 + b[3] % 220;
      double v = static_cast<double>(p) / q;
      const int steps = static_cast<std::int8_t>(b[4]);
      for (int k = 0; k < (steps < 0 ? -steps : steps); ++k)
        v = std::nextafter(v, steps < 0 ? -1e300 : 1e300);
      return v;
    }
    default: {
      const int p = static_cast<std::int16_t>(b[1] | b[2] << 8);
      const int q = 1 + b[3] % 220;
      const double off = tabsolve::PREC * (1.0 + static_cast<std::int8_t>(b[4]) * 1e-9);
      return static_cast<double>(p) / q + ((b[5] & 1) != 0 ? off : -off);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const double v = value_from(data, size);
  const double rinf = 1.0e37;
  const Fraction fast = tabsolve::find_fraction(v, rinf);
  const Fraction plain = tabsolve::find_fraction_plain(v, rinf);
  const bool same = bits_of(fast.X) == bits_of(plain.X) && fast.NUM == plain.NUM && fast.DEN == plain.DEN &&
                    bits_of(fast.ERRMIN) == bits_of(plain.ERRMIN) && fast.negative == plain.negative &&
                    fast.warning == plain.warning;
  // The cell the tableau printer shows, through its quick cases or the
  // search, marked or not.
  static tabsolve::CellWarnings warnings;
  tabsolve::RowValues values{};
  values[0] = v;
  char cell[tabsolve::kCellWidth + 1] = {};
  char want[tabsolve::kCellWidth + 1] = {};
  const bool marked = size > 9 && (data[9] & 1) != 0;
  warnings.count = 0;
  tabsolve::PUTVAL(tabsolve::Precision{}, values, 0, 1, marked ? 0 : -1, cell, warnings);
  tabsolve::put_cell(want, plain, marked ? '*' : ' ');
  const bool same_cell =
      std::memcmp(cell, want, tabsolve::kCellWidth) == 0 && warnings.count == (plain.warning ? 1 : 0);
  if (!same || !same_cell) {
    std::fprintf(stderr,
                 "fuzz_fraction: value %a: fast %d/%d err %a warning %d, plain %d/%d err %a warning %d, "
                 "cells [%.7s] [%.7s]\n",
                 v, fast.NUM, fast.DEN, fast.ERRMIN, fast.warning, plain.NUM, plain.DEN, plain.ERRMIN,
                 plain.warning, cell, want);
    __builtin_trap();
  }
  return 0;
}
