// tabsolve: the fraction search and the cell layouts.
#include "tabsolve/putval.hpp"

#include <cmath>

#include "console/format.hpp"

namespace tabsolve {
namespace {

// X*DD + 0.5 must stay below this for its truncation to fit 32 bits.
constexpr double kNumeratorLimit = 2147483648.0;

}  // namespace

Fraction find_fraction(double VAL, double RINF) {
  Fraction f;
  f.X = VAL > 0.0 ? VAL : -VAL;
  f.negative = VAL < 0.0;
  double ERRMIN = RINF;
  bool close = false;
  for (std::int32_t DD = 1; DD <= kMaxDen; ++DD) {
    const double scaled = f.X * static_cast<double>(DD) + 0.5;
    if (!(scaled < kNumeratorLimit)) break;
    const auto NN = static_cast<std::int32_t>(scaled);
    const double ERR = std::fabs(f.X - static_cast<double>(NN) / static_cast<double>(DD));
    if (ERR < ERRMIN) {
      ERRMIN = ERR;
      f.DEN = DD;
      f.NUM = NN;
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

void append_cell(std::string& line, const Fraction& f, char CH) {
  const std::int64_t NUM = f.negative ? -static_cast<std::int64_t>(f.NUM) : f.NUM;
  if (f.DEN == 0) {
    line.append("****");
    line += CH;
    line.append("  ");
  } else if (f.DEN == 1) {
    console::append_int_field(line, NUM, 4);
    line += CH;
    line.append("  ");
  } else if (f.DEN <= 9) {
    console::append_int_field(line, NUM, 3);
    line += '/';
    line += static_cast<char>('0' + f.DEN);
    line += CH;
    line += ' ';
  } else {
    console::append_int_field(line, NUM, 3);
    line += '/';
    console::append_int_field(line, f.DEN, 2);
    line += CH;
  }
}

void PUTVAL(const Precision& PRECISION, double VAL, char CH, PrintScratch& print) {
  const Fraction f = find_fraction(VAL, PRECISION.RINF);
  append_cell(print.line, f, CH);
  if (f.warning && print.n_warnings < static_cast<std::int32_t>(print.warnings.size())) {
    print.warnings[static_cast<std::size_t>(print.n_warnings++)] = CellWarning{f.X, f.NUM, f.DEN, f.ERRMIN};
  }
}

void write_cell_warnings(console::RecordSink& out, PrintScratch& print) {
  for (std::int32_t k = 0; k < print.n_warnings; ++k) {
    const CellWarning& w = print.warnings[static_cast<std::size_t>(k)];
    console::FreeRecord(out)
        .text(" convert-warning: value,num,den,err=")
        .real(w.X)
        .integer(w.NUM)
        .integer(w.DEN)
        .real(w.ERRMIN)
        .end();
  }
  print.n_warnings = 0;
}

}  // namespace tabsolve
