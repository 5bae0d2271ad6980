// modconv: the MPS writer: NAME, ROWS, COLUMNS, RHS, RANGES, BOUNDS and
// ENDATA in fixed columns, every name 8 columns wide and every number text
// 12, as stored.
#include "modconv/mps_writer.hpp"

#include <string>

#include "console/format.hpp"
#include "modconv/messages.hpp"
#include "modconv/number_text.hpp"
#include "modconv/texts.hpp"

namespace modconv {
namespace {

constexpr int kRangeWidth = 12;
constexpr int kRangeDecimals = 5;

bool both_set(const NumText& a, const NumText& b) { return !is_blank(a) && !is_blank(b); }

// Columns 1-4 blank, 5-12 `first`, 13-14 blank, 15-22 `second`, then
// columns 23-24 blank and 25-36 `number` when there is one.
// The record is built in `rec`, one buffer for the whole file.
const std::string& entry(std::string& rec, std::string_view lead, std::string_view first,
                         std::string_view second, std::string_view number = {}) {
  rec.assign(lead);
  rec += first;
  rec += "  ";
  rec += second;
  if (!number.empty()) {
    rec += "  ";
    rec += number;
  }
  return rec;
}

void write_bounds(const Model& m, console::RecordSink& mps) {
  std::string rec;
  mps.record("BOUNDS  ");
  for (int J = 1; J <= m.NVAR; ++J) {
    const NumText& lo = m.BLO[J];
    const NumText& up = m.BUP[J];
    const std::string_view name = text_of(m.VARNAMES[J]);
    if (is_blank(lo) && is_blank(up)) continue;
    if (same_fields(lo, up)) {
      mps.record(entry(rec, " FX ", "BOUNDS  ", name, text_of(up)));
    } else if (up[0] == 'F') {
      mps.record(entry(rec, " FR ", "BOUNDS  ", name));
    } else if (up[0] == 'B') {
      mps.record(entry(rec, " BV ", "BOUNDS  ", name));
    } else {
      if (!is_blank(up)) mps.record(entry(rec, " UP ", "BOUNDS  ", name, text_of(up)));
      if (!is_blank(lo)) mps.record(entry(rec, " LO ", "BOUNDS  ", name, text_of(lo)));
    }
  }
}

}  // namespace

float range_value(const NumText& lo, const NumText& up) {
  const auto l = number_text_float(lo);
  const auto u = number_text_float(up);
  if (!l || !u) return 0.0F;
  const float r = *u - *l;
  return r;
}

void write_mps(const Model& m, console::RecordSink& mps, console::RecordSink& con) {
  std::string rec;
  mps.record("NAME          " + std::string(text_of(m.MODNAME)));
  mps.record("ROWS    ");
  for (int I = 1; I <= m.NROW; ++I) {
    rec.assign("  ");
    rec += m.ROWTYPE[I];
    rec += ' ';
    rec += text_of(m.ROWNAMES[I]);
    mps.record(rec);
  }

  mps.record("COLUMNS ");
  for (int J = 1; J <= m.NVAR; ++J) {
    const std::string_view name = text_of(m.VARNAMES[J]);
    if (m.HEAD[J] == 0) {
      say(con, {text(Text::kUnusedVariable), name});
      mps.record(entry(rec, "    ", name, "NONENONE"));
      continue;
    }
    for (std::int32_t K = m.HEAD[J]; K > 0; K = m.NEXT[K]) {
      mps.record(entry(rec, "    ", name, text_of(m.ROWNAMES[m.ROWOF[K]]), text_of(m.COEF[K])));
    }
  }

  // The right-hand side is the upper limit whenever there is one (for a
  // range row too, where readers take the range below it), else the lower
  // limit; a text " 0." is left out.
  mps.record("RHS     ");
  for (int I = 1; I <= m.NROW; ++I) {
    const NumText& rhs = is_blank(m.RUP[I]) ? m.RLO[I] : m.RUP[I];
    if (!is_blank(rhs) && !same_fields(rhs, kZeroText)) {
      mps.record(entry(rec, "    ", "RHS     ", text_of(m.ROWNAMES[I]), text_of(rhs)));
    }
  }

  if (m.RANGED) {
    mps.record("RANGES  ");
    for (int I = 1; I <= m.NROW; ++I) {
      if (!both_set(m.RLO[I], m.RUP[I]) || same_fields(m.RLO[I], m.RUP[I])) continue;
      const float r = range_value(m.RLO[I], m.RUP[I]);
      mps.record(entry(rec, "    ", "RANGES  ", text_of(m.ROWNAMES[I]),
                       console::real_field(static_cast<double>(r), kRangeWidth, kRangeDecimals)));
    }
  }

  if (m.HASBOUNDS) write_bounds(m, mps);
  mps.record("ENDATA  ");
}

}  // namespace modconv
