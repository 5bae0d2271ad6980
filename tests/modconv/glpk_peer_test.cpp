// Peer check: GLPK reads every MPS file that modconv writes for generated
// models, and the problem it reads has exactly the rows, row types,
// right-hand sides, ranges, coefficients and bounds the model meant.
//
// Every value is a multiple of 1/4 below 1000 in magnitude, so the 32-bit
// range computation and GLPK's lower limit (the RHS minus the range) are
// exact, and values compare with ==.
#include <glpk.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "modconv/run.hpp"
#include "temp_dir.hpp"

namespace {

// Rows store it on their open side, but no comparison reads it: expect_bounds looks only at the
// sides that the bound type has.
constexpr double kInf = DBL_MAX;  // GLPK's infinite bound

// One seeded generator drives a whole model, so the seed printed with a failure gives the same
// model again under the same standard library. Both ends of between are inclusive.
struct Rng {
  std::mt19937 gen;
  explicit Rng(unsigned seed) : gen(seed) {}
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }
  bool chance(int percent) { return between(1, 100) <= percent; }
};

// The text of the magnitude of q/4 in one of its written forms: '2.5',
// '2.50', '02.5', '3', '3.', '3.0', '003', '.25', '0.25'.
std::string magnitude_text(int q, Rng& rng) {
  // The sign is dropped here and callers write it themselves. For q = -10, whole is 2 and frac is
  // 2, which gives '2.5'.
  q = q < 0 ? -q : q;
  const int whole = q / 4;
  const int frac = q % 4;
  static const char* const kFractions[] = {"", "25", "5", "75"};
  std::string w = std::to_string(whole);
  if (rng.chance(15)) w = "0" + w;
  // Only a zero whole part may vanish, as in '.25' for q = 1. If the fraction is zero too, the
  // digit is put back below, so q = 0 never becomes an empty text or a lone point.
  if (whole == 0 && rng.chance(50)) w.clear();
  if (frac == 0) {
    if (w.empty()) w = "0";
    switch (rng.between(0, 2)) {
      case 0: return w;
      case 1: return w + ".";
      default: return w + ".0";
    }
  }
  std::string f = kFractions[frac];
  if (rng.chance(20)) f += "0";
  return w + "." + f;
}

// A value as a model writes it, with what it means.
struct Written {
  std::string text;  // with its sign, e.g. '- 2.5', '-@P3', '4'
  double value;
};

struct Param {
  std::string name;
  double value;
};

enum class Bound { kNone, kUp, kLo, kUpLo, kFixed, kFree, kBinary };

struct Var {
  std::string name;
  // Set for variables declared under a BINARY heading. A variable made binary by =B= has the bound
  // kBinary without this flag; the flag makes the bounds step leave the variable as it is.
  bool binary_section = false;
  Bound bound = Bound::kNone;
  double lo = 0.0;
  double up = 0.0;
};

enum class Rel { kN, kE, kL, kG, kRange };

struct Term {
  int var;
  double coef;
};

// lo and up mean something only on the sides that rel has; a kN row leaves both at 0. Terms are
// kept in the order written, each variable at most once.
struct Row {
  std::string name;
  Rel rel = Rel::kN;
  double lo = 0.0;
  double up = 0.0;
  std::vector<Term> terms;
};

// Model text written token by token; lines are broken between tokens, at
// random and before column 77, where the language lets a line end.
struct Text {
  std::ostringstream f;
  std::size_t col = 0;
  // The same generator as the rest of the model, held by reference: line breaks take draws from
  // the one sequence, and the Rng must outlive the Text.
  Rng& rng;
  explicit Text(Rng& r) : rng(r) {}
  // Tokens are never split. With col = 70, a token of six characters would end at 77, so it moves
  // to a new line indented by three. With may_break false the token stays on the current line even
  // past the limit.
  void token(const std::string& t, bool may_break = true) {
    if (col > 0 && may_break && (col + 1 + t.size() > 76 || rng.chance(8))) {
      f << "\n   ";
      col = 3;
    } else if (col > 0) {
      f << ' ';
      ++col;
    }
    f << t;
    col += t.size();
  }
  // Closes a line left open by token first, so that a heading or a bound record starts a line of
  // its own, and leaves col at 0 for the next token.
  void line(const std::string& t) {
    end_line();
    f << t << "\n";
  }
  void end_line() {
    if (col > 0) f << "\n";
    col = 0;
  }
};

struct Model {
  std::string text;
  std::vector<Var> vars;
  std::vector<Row> rows;
};

// A value q/4 written as a number or through a parameter with that value.
Written value_text(int q, const std::vector<Param>& params, Rng& rng) {
  const double v = q / 4.0;
  // One parameter is drawn, and it is used only if it equals v or -v; otherwise a plain number is
  // written. A parameter of -2.5 can thus stand for 2.5 as '-@P3', so the text may start with a
  // minus though the value is positive. Comparing with == is exact for multiples of 1/4.
  if (!params.empty() && rng.chance(25)) {
    const Param& p = params[static_cast<std::size_t>(rng.between(0, static_cast<int>(params.size()) - 1))];
    if (p.value == v) return {"@" + p.name, v};
    if (p.value == -v) return {std::string(rng.chance(50) ? "- " : "-") + "@" + p.name, v};
  }
  const std::string mag = magnitude_text(q, rng);
  if (q < 0) return {std::string(rng.chance(50) ? "- " : "-") + mag, v};
  return {mag, v};
}

// Gives a name of one to eight characters, which fits a name field of the fixed MPS format, and
// draws again until the name is new to the set; the insert both tests and reserves it.
std::string unique_name(std::set<std::string>& used, Rng& rng, const std::string& first_letters) {
  static const std::string kRest = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
  for (;;) {
    std::string n(
        1,
        first_letters[static_cast<std::size_t>(rng.between(0, static_cast<int>(first_letters.size()) - 1))]);
    const int len = rng.between(0, 7);
    for (int i = 0; i < len; ++i)
      n += kRest[static_cast<std::size_t>(rng.between(0, static_cast<int>(kRest.size()) - 1))];
    if (used.insert(n).second) return n;
  }
}

// Writes the model text and records its meaning side by side, so each value stored in vars and
// rows must be the one just written. Adding or moving a draw changes the models that the seeds
// give, and with them the totals checked at the end of the test.
Model generate(unsigned seed) {
  Rng rng(seed);
  Model m;
  Text t(rng);
  std::set<std::string> used;
  t.line("$ GENERATED MODEL " + std::to_string(seed));

  // Parameters, some defined through earlier ones.
  std::vector<Param> params;
  if (rng.chance(70)) {
    t.line(rng.chance(50) ? "$PARAMETERS" : "$ , PARAMETERS");
    const int n = rng.between(0, 6);
    for (int i = 0; i < n; ++i) {
      const std::string name = "P" + std::to_string(i + 1);
      if (!params.empty() && rng.chance(30)) {
        const Param& ref =
            params[static_cast<std::size_t>(rng.between(0, static_cast<int>(params.size()) - 1))];
        const bool neg = rng.chance(50);
        t.line("@" + name + " = " + (neg ? "-@" : "@") + ref.name);
        // ref points into params, so its value is taken while the argument is built, before
        // push_back can move the elements.
        params.push_back({name, neg ? -ref.value : ref.value});
      } else {
        int q = rng.between(-400, 400);
        // A draw of 0 becomes 1.75, so no parameter is zero.
        if (q == 0) q = 7;
        t.line("@" + name + " = " + (q < 0 ? "-" : "") + magnitude_text(q, rng) + "  ! parameter");
        params.push_back({name, q / 4.0});
      }
    }
  }

  // Variables, ordinary ones first, then perhaps a binary section.
  const int nvars = rng.between(1, 40);
  // The index of the first binary variable: nvars stands for no binary section, and 0 makes the
  // first heading the binary one.
  const int first_binary = rng.chance(40) ? rng.between(0, nvars - 1) : nvars;
  t.line(first_binary == 0 ? "$VARIABLES BINARY" : "$VARIABLES");
  for (int j = 0; j < nvars; ++j) {
    if (j == first_binary && j > 0) t.line("$VARIABLES,BINARY");
    Var v;
    // R is missing from the first letters, while every row name starts with R, so a variable and a
    // row cannot share a name.
    v.name = unique_name(used, rng, "ABCDEFGHIJKLMNOPQSTUVWXYZ");
    v.binary_section = j >= first_binary;
    if (v.binary_section) v.bound = Bound::kBinary;
    t.token(v.name + (rng.chance(30) ? "," : ""));
    m.vars.push_back(v);
  }
  t.line("$EQUATIONS");

  // Rows: the objective first, then constraints and now and then a further
  // free row. Every variable is used somewhere.
  const int nrows = rng.between(1, 25);
  std::vector<bool> var_used(static_cast<std::size_t>(nvars), false);
  for (int i = 0; i < nrows; ++i) {
    Row row;
    row.name = "R" + unique_name(used, rng, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789").substr(0, 7);
    if (i == 0) {
      row.rel = Rel::kN;
    } else {
      // Ranges are listed twice and so come up in two draws of six.
      static const Rel kRels[] = {Rel::kE, Rel::kL, Rel::kG, Rel::kRange, Rel::kRange, Rel::kN};
      row.rel = kRels[rng.between(0, 5)];
    }
    std::vector<int> vars;
    for (int j = 0; j < nvars; ++j) {
      // The last row takes in every variable that no earlier row used. A column enters an MPS file
      // through its coefficient entries, and the test expects every declared variable as a column.
      // A row can also end up with no terms at all.
      if (rng.chance(25) || (i + 1 == nrows && !var_used[static_cast<std::size_t>(j)])) vars.push_back(j);
    }
    // Terms are written in random order, so the columns can match the declaration order only if
    // modconv restores it.
    std::shuffle(vars.begin(), vars.end(), rng.gen);
    t.token(row.name + (rng.chance(30) ? " .." : ".."));
    bool first = true;
    for (int j : vars) {
      var_used[static_cast<std::size_t>(j)] = true;
      int q = rng.between(-40, 40);
      if (q == 0) q = 4;
      const bool neg = q < 0;
      std::string term;
      // The sign may be left out only before a positive first term; between terms it is the
      // separator.
      if (!first || neg || rng.chance(30)) term += neg ? "- " : "+ ";
      // A coefficient of 1 or -1 (q = 4 or -4) may be left out, so that the variable follows its
      // sign directly.
      if ((q != 4 && q != -4) || rng.chance(40)) {
        // The coefficient's magnitude after the sign: a number or a
        // parameter of that value.
        Written w = value_text(neg ? -q : q, params, rng);
        // For a magnitude of 2.5, a parameter of -2.5 comes back as '-@P3', which would put a
        // second sign after the term's own. The plain number is written instead.
        if (w.text[0] == '-') w.text = magnitude_text(q, rng);
        term += w.text + (rng.chance(30) ? "*" : " ");
      }
      term += m.vars[static_cast<std::size_t>(j)].name;
      // Sign, coefficient and variable go out as one token, so a line break falls only between
      // terms.
      t.token(term);
      row.terms.push_back({j, q / 4.0});
      first = false;
    }
    // Writes the relation and its right-hand side as two tokens, between which the line may break,
    // and returns the value that the text stands for, to be kept as the row's limit.
    auto limit = [&](const char* rel, int q) {
      t.token(rel);
      const Written w = value_text(q, params, rng);
      t.token(w.text);
      return w.value;
    };
    switch (row.rel) {
      case Rel::kN:
        t.token("=N=");
        // This text must stay on the line of =N=, whose remainder is ignored. The end_line after
        // it keeps the next row from being taken for ignored text as well.
        if (rng.chance(30)) t.token("5 ignored", false);
        t.end_line();
        break;
      case Rel::kE:
        row.lo = row.up = limit("=E=", rng.between(-400, 400));
        t.end_line();
        break;
      case Rel::kL:
        row.up = limit(rng.chance(20) ? "=L" : "=L=", rng.between(-400, 400));
        row.lo = -kInf;
        break;
      case Rel::kG:
        row.lo = limit("=G=", rng.between(-400, 400));
        row.up = kInf;
        break;
      case Rel::kRange: {
        int lo = rng.between(-400, 400);
        const int up = rng.chance(20) ? 0 : lo + rng.between(1, 400);
        // This happens only when up was set to 0. For lo = 30 and up = 0, lo is drawn again from
        // -40 to -1, in quarters, so the lower limit stays below the upper one and the row is a
        // true range.
        if (lo >= up) lo = up - rng.between(1, 40);
        if (rng.chance(50)) {
          row.up = limit("=L=", up);
          row.lo = limit("=G=", lo);
        } else {
          row.lo = limit("=G=", lo);
          row.up = limit("=L=", up);
        }
        break;
      }
    }
    // After "=L=" and "=G=" rows the next row may follow on the same line.
    if (rng.chance(75)) t.end_line();
    m.rows.push_back(row);
  }
  for (int j = 0; j < nvars; ++j) EXPECT_TRUE(var_used[static_cast<std::size_t>(j)]);

  // Bounds.
  if (rng.chance(70)) {
    t.line("$BOUNDS");
    for (Var& v : m.vars) {
      const std::string& n = v.name;
      if (v.binary_section) {
        if (rng.chance(15)) t.line(n + " =L= 3");  // reported and ignored
        continue;
      }
      switch (rng.between(0, 8)) {
        case 0:
        case 1: break;
        case 2: {
          // Drawn from 0 upwards because the lower limit stays at 0. A draw of exactly 0 leaves
          // the variable fixed, which col_bounds allows for.
          const Written w = value_text(rng.between(0, 400), params, rng);
          t.line(n + " =L= " + w.text);
          v.bound = Bound::kUp;
          v.up = w.value;
          break;
        }
        case 3: {
          const Written w = value_text(rng.between(-400, 400), params, rng);
          t.line(n + " =G= " + w.text);
          v.bound = Bound::kLo;
          v.lo = w.value;
          break;
        }
        case 4: {
          const int lo = rng.between(-400, 400);
          const Written a = value_text(lo, params, rng);
          // At least 1/4 above the lower bound, so GLPK sees two different bounds and not a fixed
          // variable.
          const Written b = value_text(lo + rng.between(1, 400), params, rng);
          t.line(n + " =G= " + a.text);
          t.line(n + " =L= " + b.text);
          v.bound = Bound::kUpLo;
          v.lo = a.value;
          v.up = b.value;
          break;
        }
        case 5: {
          const Written w = value_text(rng.between(-400, 400), params, rng);
          // An upper and a lower bound of the same value must fix the variable just as =E= does.
          if (rng.chance(50)) {
            t.line(n + " =E= " + w.text);
          } else {
            t.line(n + " =L= " + w.text);
            t.line(n + " =G= " + w.text);
          }
          v.bound = Bound::kFixed;
          v.lo = v.up = w.value;
          break;
        }
        case 6:
          if (rng.chance(50)) t.line(n + " =G= 2");  // dropped by the free marker after it
          t.line(n + (rng.chance(50) ? " =F=" : " =N="));
          v.bound = Bound::kFree;
          break;
        case 7:
          t.line(n + " =B=");
          v.bound = Bound::kBinary;
          break;
        default: {
          // A free marker replaced by an upper bound.
          const Written w = value_text(rng.between(0, 400), params, rng);
          t.line(n + " =F=");
          t.line(n + " =L= " + w.text);
          v.bound = Bound::kUp;
          v.up = w.value;
          break;
        }
      }
    }
    t.line("$END OF BOUNDS");
  } else {
    t.line("$END");
  }
  m.text = t.f.str();
  return m;
}

// type is one of GLPK's bound types; lo or up counts only if that type has the side, and is a
// filler 0 otherwise.
struct Expected {
  int type;
  double lo;
  double up;
};

Expected col_bounds(const Var& v) {
  switch (v.bound) {
    case Bound::kNone: return {GLP_LO, 0.0, 0.0};
    // With the lower limit at 0, an upper bound of 0 leaves one value, which GLPK is expected to
    // report as fixed and not as double-bounded.
    case Bound::kUp: return {v.up == 0.0 ? GLP_FX : GLP_DB, 0.0, v.up};
    case Bound::kLo: return {GLP_LO, v.lo, 0.0};
    case Bound::kUpLo: return {GLP_DB, v.lo, v.up};
    case Bound::kFixed: return {GLP_FX, v.lo, v.up};
    case Bound::kFree: return {GLP_FR, 0.0, 0.0};
    case Bound::kBinary: return {GLP_DB, 0.0, 1.0};
  }
  return {};
}

Expected row_bounds(const Row& r) {
  switch (r.rel) {
    case Rel::kE: return {GLP_FX, r.lo, r.up};
    case Rel::kL: return {GLP_UP, 0.0, r.up};
    case Rel::kG: return {GLP_LO, r.lo, 0.0};
    case Rel::kRange: return {GLP_DB, r.lo, r.up};
    case Rel::kN: break;
  }
  return {GLP_FR, 0.0, 0.0};
}

// GLPK keeps no bound value for an infinite side.
void expect_bounds(const Expected& want, int type, double lo, double up, const std::string& what) {
  EXPECT_EQ(type, want.type) << what;
  if (type == GLP_LO || type == GLP_DB || type == GLP_FX) {
    EXPECT_EQ(lo, want.lo) << what;
  }
  if (type == GLP_UP || type == GLP_DB || type == GLP_FX) {
    EXPECT_EQ(up, want.up) << what;
  }
}

// Each seed's model goes through modconv and then GLPK, and the problem read is compared with what
// generate recorded. Rows come first, because the column check needs the row numbers collected
// there.
TEST(ModconvGlpkPeer, ReadsEveryGeneratedModelAsMeant) {
  glp_term_out(GLP_OFF);
  const lps_test::TempDir dir("modconv_glpk_peer");
  const std::string mps_path = (dir / "model.mps").string();
  int ranges = 0;
  int binaries = 0;
  int frees = 0;
  for (unsigned seed = 1; seed <= 250; ++seed) {
    const Model m = generate(seed);
    // All seeds share one path. modconv can stop with status 0 and no file, and without this
    // removal the previous seed's file would then be read in its place.
    std::filesystem::remove(mps_path);
    std::istringstream in(m.text);
    std::ostringstream out;
    std::ostringstream err;
    const int status = modconv::run({"CON", mps_path}, in, out, err, false);
    ASSERT_EQ(status, 0) << m.text;
    ASSERT_TRUE(std::filesystem::exists(mps_path)) << m.text << out.str();
    ASSERT_EQ(out.str().find("attenzione"), std::string::npos);

    glp_prob* P = glp_create_prob();
    ASSERT_EQ(glp_read_mps(P, GLP_MPS_DECK, nullptr, mps_path.c_str()), 0) << m.text;
    const std::string context = "seed " + std::to_string(seed) + "\n" + m.text;

    // Rows: GLPK takes the first free row as the objective and drops the
    // other free rows.
    std::vector<const Row*> constraints;
    for (const Row& r : m.rows) {
      // Keeps the order of the model, so GLPK's row i, counted from 1, is constraints[i - 1]. The
      // size check that follows must stay fatal, since the loop indexes by GLPK's count.
      if (r.rel != Rel::kN) constraints.push_back(&r);
    }
    ASSERT_EQ(glp_get_num_rows(P), static_cast<int>(constraints.size())) << context;
    std::map<std::string, int> row_number;
    for (int i = 1; i <= glp_get_num_rows(P); ++i) {
      const Row& r = *constraints[static_cast<std::size_t>(i - 1)];
      ASSERT_EQ(std::string(glp_get_row_name(P, i)), r.name) << context;
      expect_bounds(row_bounds(r), glp_get_row_type(P, i), glp_get_row_lb(P, i), glp_get_row_ub(P, i),
                    r.name + "\n" + context);
      row_number[r.name] = i;
      ranges += r.rel == Rel::kRange ? 1 : 0;
    }
    EXPECT_EQ(std::string(glp_get_obj_name(P)), m.rows[0].name);

    // Columns in declaration order, their bounds and their coefficients.
    ASSERT_EQ(glp_get_num_cols(P), static_cast<int>(m.vars.size())) << context;
    for (int j = 1; j <= glp_get_num_cols(P); ++j) {
      const Var& v = m.vars[static_cast<std::size_t>(j - 1)];
      ASSERT_EQ(std::string(glp_get_col_name(P, j)), v.name) << context;
      expect_bounds(col_bounds(v), glp_get_col_type(P, j), glp_get_col_lb(P, j), glp_get_col_ub(P, j),
                    v.name + "\n" + context);
      // GLPK reports GLP_BV for an integer column with bounds 0 and 1, so this covers both the
      // binary section and =B=.
      EXPECT_EQ(glp_get_col_kind(P, j), v.bound == Bound::kBinary ? GLP_BV : GLP_CV) << v.name << "\n"
                                                                                     << context;
      binaries += v.bound == Bound::kBinary ? 1 : 0;
      frees += v.bound == Bound::kFree ? 1 : 0;

      std::map<int, double> want;
      double want_obj = 0.0;
      for (const Row& r : m.rows) {
        for (const Term& t : r.terms) {
          if (t.var != j - 1) continue;
          // The objective is recognised by its address, not by its type. Coefficients in further
          // free rows are expected nowhere, as GLPK drops those rows.
          if (&r == &m.rows[0]) {
            want_obj = t.coef;
          } else if (r.rel != Rel::kN) {
            want[row_number[r.name]] = t.coef;
          }
        }
      }
      EXPECT_EQ(glp_get_obj_coef(P, j), want_obj) << v.name << "\n" << context;
      // With null arrays the call only returns the number of entries. GLPK fills the arrays from
      // index 1, hence the extra element in each.
      const int len = glp_get_mat_col(P, j, nullptr, nullptr);
      std::vector<int> ind(static_cast<std::size_t>(len) + 1);
      std::vector<double> val(static_cast<std::size_t>(len) + 1);
      glp_get_mat_col(P, j, ind.data(), val.data());
      std::map<int, double> got;
      for (int k = 1; k <= len; ++k) got[ind[static_cast<std::size_t>(k)]] = val[static_cast<std::size_t>(k)];
      // Comparing maps makes the order in which GLPK lists the entries irrelevant, while a missing
      // or surplus entry still fails.
      EXPECT_EQ(got, want) << v.name << "\n" << context;
    }
    glp_delete_prob(P);
    // The checks made with EXPECT let the seed run to its end; stopping here keeps the output to
    // the first model that failed.
    if (HasFailure()) break;
  }
  // The generated models reach every kind of row and bound.
  EXPECT_GT(ranges, 100);
  EXPECT_GT(binaries, 100);
  EXPECT_GT(frees, 50);
}

}  // namespace
