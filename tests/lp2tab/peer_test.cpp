// Peer check of the pipeline: generated models in the model notation, each
// taken through modconv, lp2tab and tabsolve; the optimum read back through
// the legend must be GLPK's optimum of the MPS file (its simplex, and its
// integer optimum where the cuts were asked for), and the variables read
// back must satisfy the model. Infeasible and unbounded models must agree.
#include <glpk.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "glpk_peer.hpp"
#include "lp2tab/run.hpp"
#include "modconv/run.hpp"
#include "tabsolve/driver.hpp"
#include "tabsolve/run.hpp"
#include "tabsolve/tableau.hpp"
#include "temp_dir.hpp"
#include "tests/tabsolve/tabsolve_run.hpp"

namespace {

struct Rng {
  std::mt19937 gen;
  explicit Rng(unsigned seed) : gen(seed) {}
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }
  bool chance(int percent) { return between(1, 100) <= percent; }
};

// A value as the model notation writes it after a relation: "-" and the
// magnitude, or the magnitude; halves as "2.5".
std::string value_text(int halves) {
  const int mag = halves < 0 ? -halves : halves;
  std::string s = std::to_string(mag / 2) + (mag % 2 != 0 ? ".5" : "");
  return halves < 0 ? "-" + s : s;
}

struct GeneratedModel {
  std::string text;
  bool cuts = false;      // every variable binary, integral data: --gomory
  bool try_dual = false;  // costs >= 0 and only inequalities: --dual may be taken
};

// A small model: the objective, 1 to 5 constraints of every kind, bounds of
// every kind. Most models are feasible by construction (the limits are set
// around a point x0 within the bounds), the others have random limits. With
// `cuts` every variable is binary and every value an integer; with
// `try_dual` the costs are >= 0 and there are no equations.
GeneratedModel generate(unsigned seed) {
  Rng rng(seed);
  GeneratedModel g;
  g.cuts = rng.chance(25);
  g.try_dual = !g.cuts && rng.chance(35);
  const bool halves = !g.cuts && rng.chance(40);
  const bool around_x0 = rng.chance(75);
  const int nvars = rng.between(1, g.cuts ? 5 : 7);
  const int nrows = rng.between(1, 5);
  std::vector<int> x0(static_cast<std::size_t>(nvars) + 1);
  for (int& v : x0) v = g.cuts ? rng.between(0, 1) : rng.between(0, 4);
  std::ostringstream f;
  f << "$ PEER " << seed << "\n";
  f << (g.cuts ? "$VARIABLES BINARY\n" : "$VARIABLES\n");
  for (int j = 1; j <= nvars; ++j) f << " V" << j;
  f << "\n$EQUATIONS\n";
  // Values in halves.
  auto coefficient = [&](int lo, int hi) {
    int v = rng.between(lo, hi);
    if (v == 0) v = 1;
    return halves && rng.chance(30) ? 2 * v + (v > 0 ? -1 : 1) : 2 * v;
  };
  auto term = [](int h, int j) {
    return std::string(h < 0 ? " - " : " + ") + value_text(h < 0 ? -h : h) + " V" + std::to_string(j);
  };
  std::string objective = "OBJ..";
  for (int j = 1; j <= nvars; ++j)
    objective += term(g.try_dual ? 2 * rng.between(0, 6) : coefficient(-5, 6), j);
  f << objective << " =N=\n";
  std::vector<bool> used(static_cast<std::size_t>(nvars) + 1, false);
  for (int i = 1; i <= nrows; ++i) {
    std::vector<int> vars;
    for (int j = 1; j <= nvars; ++j) {
      if (rng.chance(60) || (i == nrows && !used[static_cast<std::size_t>(j)])) vars.push_back(j);
    }
    if (vars.empty()) vars.push_back(rng.between(1, nvars));
    f << "C" << i << "..";
    int activity = 0;  // at x0, in halves
    for (int j : vars) {
      used[static_cast<std::size_t>(j)] = true;
      const int h = coefficient(-4, 6);
      activity += h * x0[static_cast<std::size_t>(j)];
      f << term(h, j);
    }
    const int kind = rng.between(0, g.try_dual ? 2 : 3);
    const int room = 2 * rng.between(0, 5);
    const int rhs = around_x0 ? activity + (kind == 1 ? -room : room) : 2 * rng.between(-6, 20);
    switch (kind) {
      case 0: f << " =L= " << value_text(rhs) << "\n"; break;
      case 1: f << " =G= " << value_text(rhs) << "\n"; break;
      case 2: {
        const int lo = around_x0 ? activity - 2 * rng.between(0, 4) : rhs - 2 * rng.between(1, 8);
        f << " =L= " << value_text(around_x0 ? activity + 2 * rng.between(1, 5) : rhs)
          << " =G= " << value_text(lo) << "\n";
        break;
      }
      default: f << " =E= " << value_text(around_x0 ? activity : rhs) << "\n"; break;
    }
  }
  if (!g.cuts && rng.chance(75)) {
    f << "$BOUNDS\n";
    for (int j = 1; j <= nvars; ++j) {
      const std::string v = "V" + std::to_string(j);
      const int at = 2 * x0[static_cast<std::size_t>(j)];
      switch (rng.between(0, g.try_dual ? 4 : 7)) {
        case 0: break;
        case 1: f << v << " =L= " << value_text(at + 2 * rng.between(0, 4)) << "\n"; break;
        case 2: f << v << " =G= " << value_text(at - 2 * rng.between(0, 6)) << "\n"; break;
        case 3:
          f << v << " =G= " << value_text(at - 2 * rng.between(0, 4)) << "\n"
            << v << " =L= " << value_text(at + 2 * rng.between(1, 4)) << "\n";
          break;
        case 4:
          if (at <= 2) f << v << " =B=\n";
          break;
        case 5: f << v << " =E= " << value_text(at) << "\n"; break;
        default: f << v << " =F=\n"; break;
      }
    }
  }
  f << "$END\n";
  g.text = f.str();
  return g;
}

// A MathProg model of sets and parameters with its data: 1 to 6 variables
// over a set J, rows of the three kinds over the sets L, G and E, costs and
// coefficients in halves, lower and upper bounds and free variables as
// parameters with defaults. Most are feasible around a point x0, as the
// models of generate(). The data section is in the model file, or in
// `data` when it is not empty.
struct MathProgModel {
  std::string model;
  std::string data;
};

MathProgModel generate_mathprog(unsigned seed, bool combined) {
  Rng rng(seed);
  const int nvars = rng.between(1, 6);
  const int nrows = rng.between(combined ? 2 : 1, 5);
  const bool around_x0 = rng.chance(75);
  const bool halves = rng.chance(40);
  auto half = [&](int lo, int hi) {
    const int v = rng.between(lo, hi);
    return halves && rng.chance(30) ? 2 * v + 1 : 2 * v;
  };
  auto number = [](int h) {
    const int mag = h < 0 ? -h : h;
    return std::string(h < 0 ? "-" : "") + std::to_string(mag / 2) + (mag % 2 != 0 ? ".5" : "");
  };
  std::vector<int> x0(static_cast<std::size_t>(nvars));
  for (int& v : x0) v = rng.between(0, 4);
  std::ostringstream m;
  m << "# PEER " << seed << "\n"
    << "set J;\nset L;\nset G;\nset E;\n"
    << "param c{J};\nparam a{L union G union E, J} default 0;\nparam b{L union G union E};\n"
    << "param lo{J} default 0;\nparam up{J} default Infinity;\nparam free{J} default 0;\n"
    << "var x{j in J} >= (if free[j] then -Infinity else lo[j]), <= up[j];\n"
    << (rng.chance(40) ? "maximize" : "minimize") << " obj: sum{j in J} c[j] * x[j];\n"
    << "s.t. le{i in L}: sum{j in J} a[i,j] * x[j] <= b[i];\n"
    << "s.t. ge{i in G}: sum{j in J} a[i,j] * x[j] >= b[i];\n"
    << "s.t. eq{i in E}: sum{j in J} a[i,j] * x[j] = b[i];\n";
  std::ostringstream d;
  d << "data;\nset J :=";
  for (int j = 1; j <= nvars; ++j) d << " v" << j;
  d << ";\nparam c :=";
  for (int j = 1; j <= nvars; ++j) d << " v" << j << " " << number(half(-5, 6));
  d << ";\n";
  std::string sets[3];  // L, G, E
  std::string coefficients;
  std::string limits;
  // Each row's coefficients and right-hand side, in halves.
  std::vector<std::vector<int>> rows;
  std::vector<int> rhs_of;
  std::vector<int> equations;  // their places among the rows
  auto add_row = [&](const std::vector<int>& h, int kind, int rhs) {
    const std::string row = "r" + std::to_string(rows.size() + 1);
    for (int j = 1; j <= nvars; ++j) {
      const int v = h[static_cast<std::size_t>(j - 1)];
      if (v != 0) coefficients += " " + row + " v" + std::to_string(j) + " " + number(v);
    }
    if (kind == 2) equations.push_back(static_cast<int>(rows.size()));
    rows.push_back(h);
    rhs_of.push_back(rhs);
    sets[kind] += " " + row;
    limits += " " + row + " " + number(rhs);
  };
  for (int i = 1; i <= nrows; ++i) {
    std::vector<int> h(static_cast<std::size_t>(nvars), 0);
    int activity = 0;
    bool any = false;
    for (int j = 1; j <= nvars; ++j) {
      if (!rng.chance(60) && (any || j < nvars)) continue;
      int v = half(-4, 6);
      if (v == 0) v = 2;
      any = true;
      h[static_cast<std::size_t>(j - 1)] = v;
      activity += v * x0[static_cast<std::size_t>(j - 1)];
    }
    // With `combined` the first two rows are equations, so that there is
    // something to combine.
    const int kind = combined && i <= 2 ? 2 : rng.between(0, 2);
    const int room = 2 * rng.between(0, 5);
    const int rhs = around_x0 ? activity + (kind == 1   ? -room
                                            : kind == 0 ? room
                                                        : 0)
                              : 2 * rng.between(-6, 20);
    add_row(h, kind, rhs);
  }
  // Equations that repeat one equation or combine two, most with the
  // right-hand side they imply, some with another (contradictory).
  for (int extra = combined ? rng.between(1, 3) : 0; extra > 0; --extra) {
    static const int kMultiples[] = {1, -1, 2, 3};
    const int a = equations[static_cast<std::size_t>(rng.between(0, static_cast<int>(equations.size()) - 1))];
    const int b = equations[static_cast<std::size_t>(rng.between(0, static_cast<int>(equations.size()) - 1))];
    const int la = kMultiples[rng.between(0, 3)];
    const int lb = rng.chance(40) ? 0 : kMultiples[rng.between(0, 3)];
    std::vector<int> h(static_cast<std::size_t>(nvars), 0);
    for (std::size_t j = 0; j < h.size(); ++j)
      h[j] = la * rows[static_cast<std::size_t>(a)][j] + lb * rows[static_cast<std::size_t>(b)][j];
    if (std::all_of(h.begin(), h.end(), [](int v) { return v == 0; })) continue;
    const int rhs = la * rhs_of[static_cast<std::size_t>(a)] + lb * rhs_of[static_cast<std::size_t>(b)] +
                    (rng.chance(20) ? 2 : 0);
    add_row(h, 2, rhs);
  }
  d << "set L :=" << sets[0] << ";\nset G :=" << sets[1] << ";\nset E :=" << sets[2] << ";\n";
  d << "param a :=" << coefficients << ";\nparam b :=" << limits << ";\n";
  std::string lo;
  std::string up;
  std::string free;
  for (int j = 1; j <= nvars; ++j) {
    const std::string v = " v" + std::to_string(j);
    const int at = x0[static_cast<std::size_t>(j - 1)];
    switch (rng.between(0, 5)) {
      case 1: lo += v + " " + std::to_string(at - rng.between(0, 3)); break;
      case 2: up += v + " " + std::to_string(at + rng.between(0, 3)); break;
      case 3:
        lo += v + " " + std::to_string(at - rng.between(0, 2));
        up += v + " " + std::to_string(at + rng.between(1, 3));
        break;
      case 4: free += v + " 1"; break;
      default: break;
    }
  }
  if (!lo.empty()) d << "param lo :=" << lo << ";\n";
  if (!up.empty()) d << "param up :=" << up << ";\n";
  if (!free.empty()) d << "param free :=" << free << ";\n";
  d << "end;\n";
  MathProgModel g;
  if (rng.chance(50)) {
    g.model = m.str() + d.str();
  } else {
    g.model = m.str() + "end;\n";
    g.data = d.str();
  }
  return g;
}

using tabsolve_test::name;
using tabsolve_test::Outcome;
using tabsolve_test::run_tabsolve;
using tabsolve_test::TabsolveRun;

// A legend line "  NAME = EXPRESSION", the expression evaluated with `z`
// and the tableau columns `x` (x[j] for xj).
double evaluate(const std::string& expr, double z, const std::vector<double>& x) {
  std::istringstream in(expr);
  std::string token;
  double sum = 0.0;
  double sign = 1.0;
  while (in >> token) {
    if (token == "+" || token == "-") {
      sign = token == "-" ? -1.0 : 1.0;
      continue;
    }
    if (token[0] == '-') {
      sign = -sign;
      token = token.substr(1);
    }
    double v;
    if (token == "z") {
      v = z;
    } else if (token[0] == 'x') {
      v = x.at(static_cast<std::size_t>(std::stoi(token.substr(1))));
    } else {
      v = std::stod(token);
    }
    sum += sign * v;
    sign = 1.0;
  }
  return sum;
}

// The objective line and the variable lines of the legend.
struct ParsedLegend {
  std::string objective;
  std::map<std::string, std::string> variables;
  std::size_t tableau_columns = 0;
};

ParsedLegend parse_legend(const std::string& legend) {
  ParsedLegend p;
  std::istringstream in(legend);
  std::string line;
  enum { kOther, kObjective, kVariables } section = kOther;
  while (std::getline(in, line)) {
    if (line.starts_with("Objective (")) {
      section = kObjective;
    } else if (line.starts_with("Variables (")) {
      section = kVariables;
    } else if (line.empty()) {
      section = kOther;
    } else if (line.starts_with("  x") && section == kOther) {
      ++p.tableau_columns;
    } else if (line.starts_with("  ") && line.find(" = ") != std::string::npos && section != kOther) {
      const std::size_t eq = line.find(" = ");
      const std::string rhs = line.substr(eq + 3);
      if (section == kObjective && p.objective.empty()) {
        p.objective = rhs;
      } else if (section == kVariables) {
        p.variables[line.substr(2, eq - 2)] = rhs;
      }
    }
  }
  return p;
}

bool close(double x, double y) { return std::fabs(x - y) <= 1e-6 * std::max(1.0, std::fabs(y)); }

// The certificate: the model's variables read back satisfy GLPK's rows and
// bounds, their cost is the objective read back, and after cuts they are
// integers.
void check_certificate(glp_prob* P, const std::map<std::string, double>& value, double objective,
                       bool integral, const std::string& what) {
  const int n = glp_get_num_cols(P);
  std::vector<double> v(static_cast<std::size_t>(n) + 1, 0.0);
  double cost = glp_get_obj_coef(P, 0);
  for (int j = 1; j <= n; ++j) {
    const auto it = value.find(glp_get_col_name(P, j));
    ASSERT_NE(it, value.end()) << what << ": no legend line for " << glp_get_col_name(P, j);
    v[static_cast<std::size_t>(j)] = it->second;
    const int type = glp_get_col_type(P, j);
    if (type == GLP_LO || type == GLP_DB || type == GLP_FX) {
      EXPECT_GE(it->second, glp_get_col_lb(P, j) - 1e-6) << what;
    }
    if (type == GLP_UP || type == GLP_DB || type == GLP_FX) {
      EXPECT_LE(it->second, glp_get_col_ub(P, j) + 1e-6) << what;
    }
    if (integral) {
      EXPECT_NEAR(it->second, std::round(it->second), 1e-6) << what << " " << it->first;
    }
    cost += glp_get_obj_coef(P, j) * it->second;
  }
  EXPECT_TRUE(close(cost, objective)) << what << ": cost " << cost << ", objective read back " << objective;
  std::vector<int> ind(static_cast<std::size_t>(n) + 1);
  std::vector<double> val(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= glp_get_num_rows(P); ++i) {
    const int len = glp_get_mat_row(P, i, ind.data(), val.data());
    double activity = 0.0;
    for (int k = 1; k <= len; ++k)
      activity +=
          val[static_cast<std::size_t>(k)] * v[static_cast<std::size_t>(ind[static_cast<std::size_t>(k)])];
    const int type = glp_get_row_type(P, i);
    if (type == GLP_LO || type == GLP_DB || type == GLP_FX) {
      EXPECT_GE(activity, glp_get_row_lb(P, i) - 1e-6) << what;
    }
    if (type == GLP_UP || type == GLP_DB || type == GLP_FX) {
      EXPECT_LE(activity, glp_get_row_ub(P, i) + 1e-6) << what;
    }
  }
}

// Runs the dialogue lp2tab wrote for the model GLPK holds as P, and checks
// tabsolve's outcome against GLPK's (its simplex, and its integer optimum
// when `integer`): the optimum read back through the legend, and the
// certificate of the model's variables read back. Gives tabsolve's outcome.
Outcome check_against_glpk(glp_prob* P, bool integer, const std::string& answers, const std::string& legend,
                           const std::string& what) {
  const ParsedLegend parsed = parse_legend(legend);
  EXPECT_FALSE(parsed.objective.empty()) << what << legend;
  const lps_test::GlpkPeer peer = lps_test::solve_with_glpk(P, integer);
  const TabsolveRun t = run_tabsolve(answers);
  const std::string context = what + legend + answers;

  // The tableau columns' values, and the model read back through the legend.
  std::vector<double> x(parsed.tableau_columns + 1, 0.0);
  for (std::int32_t I = 1; I <= t.S->M; ++I) {
    const std::int32_t j = t.S->BASIS(I);
    if (j >= 1 && static_cast<std::size_t>(j) <= parsed.tableau_columns)
      x[static_cast<std::size_t>(j)] = t.S->A(I, 0);
  }
  std::map<std::string, double> value;
  for (const auto& [var, expr] : parsed.variables) value[var] = evaluate(expr, t.S->ZSTAR, x);
  const double objective = evaluate(parsed.objective, t.S->ZSTAR, x);

  switch (t.outcome) {
    case Outcome::kOptimal:
      EXPECT_EQ(peer.lp, Outcome::kOptimal) << context;
      EXPECT_TRUE(close(objective, peer.lp_obj)) << context << objective << " vs " << peer.lp_obj;
      check_certificate(P, value, objective, false, context);
      break;
    case Outcome::kInfeasible:
    case Outcome::kUnbounded:
      EXPECT_EQ(peer.lp, t.outcome) << context << "tabsolve " << name(t.outcome) << ", GLPK "
                                    << name(peer.lp);
      break;
    case Outcome::kIntegerFound:
      EXPECT_EQ(peer.mip, Outcome::kIntegerFound) << context;
      EXPECT_TRUE(close(objective, peer.mip_obj)) << context << objective << " vs " << peer.mip_obj;
      check_certificate(P, value, objective, true, context);
      break;
    case Outcome::kNoInteger: EXPECT_EQ(peer.mip, Outcome::kNoInteger) << context; break;
    case Outcome::kOther:
      // Only the cut loop's row limit may leave a run undecided: lp2tab
      // leaves out the equations phase I would find redundant.
      EXPECT_EQ(t.last_line, "too many rows !!!") << context;
      break;
  }
  return t.outcome;
}

TEST(Lp2tabPeer, PipelineAgreesWithGlpk) {
  glp_term_out(GLP_OFF);
  const lps_test::TempDir dir("lp2tab_peer");
  const std::string mps_path = (dir / "model.mps").string();
  int counts[6] = {};
  int dual_runs = 0;
  int others = 0;
  int nothing_left = 0;
  constexpr unsigned kModels = 320;
  for (unsigned seed = 1; seed <= kModels; ++seed) {
    const GeneratedModel g = generate(seed);
    const std::string what = "seed " + std::to_string(seed) + "\n" + g.text;
    std::filesystem::remove(mps_path);
    {
      std::istringstream in(g.text);
      std::ostringstream out;
      std::ostringstream err;
      ASSERT_EQ(modconv::run({"CON", mps_path}, in, out, err, false), 0) << what;
      ASSERT_TRUE(std::filesystem::exists(mps_path)) << what << out.str();
    }

    // lp2tab, with the dual method where the model allows it.
    std::string answers;
    std::string legend;
    for (const bool dual : {true, false}) {
      if (dual && !g.try_dual) continue;
      std::vector<std::string> args{mps_path};
      if (dual) args.push_back("--dual");
      if (g.cuts) args.push_back("--gomory");
      std::istringstream in;
      std::ostringstream out;
      std::ostringstream err;
      const int status = lp2tab::run(args, in, out, err, false);
      if (dual && status == 1 && err.str().starts_with("lp2tab: --dual: ")) continue;
      if (status == 1 && err.str().starts_with("lp2tab: after the conversion the model has N = 0")) break;
      ASSERT_EQ(status, 0) << what << err.str();
      answers = out.str();
      legend = err.str();
      dual_runs += dual ? 1 : 0;
      break;
    }
    if (answers.empty()) {
      // Every column fixed, or no row left: nothing for tabsolve.
      ++nothing_left;
      continue;
    }
    glp_prob* P = glp_create_prob();
    ASSERT_EQ(glp_read_mps(P, GLP_MPS_DECK, nullptr, mps_path.c_str()), 0) << what;
    const Outcome outcome = check_against_glpk(P, g.cuts, answers, legend, what);
    ++counts[static_cast<int>(outcome)];
    others += outcome == Outcome::kOther ? 1 : 0;
    glp_delete_prob(P);
    if (HasFailure()) break;
  }
  // The generator must keep reaching every outcome and both methods.
  EXPECT_GE(counts[static_cast<int>(Outcome::kOptimal)], 80);
  EXPECT_GE(counts[static_cast<int>(Outcome::kInfeasible)], 20);
  EXPECT_GE(counts[static_cast<int>(Outcome::kUnbounded)], 10);
  EXPECT_GE(counts[static_cast<int>(Outcome::kIntegerFound)], 30);
  EXPECT_GE(dual_runs, 15);
  EXPECT_LE(others + nothing_left, static_cast<int>(kModels) / 20);
}

// Generated MathProg models, and the two of examples/, through lp2tab --math
// (--names too, whose file tabsolve's documents must take) and tabsolve, against GLPK's translator and
// simplex on the same files, as glpsol --math reads and solves them. The second half of the models repeat and
// combine their equations, which lp2tab leaves out (or, when they contradict each other, leaves to phase I):
// none may end in phase I's redundant-equation stop.
TEST(Lp2tabPeer, MathProgModelsAgreeWithGlpk) {
  glp_term_out(GLP_OFF);
  const lps_test::TempDir dir("lp2tab_math_peer");
  struct Source {
    std::string what;
    std::string model;  // a path
    std::string data;   // a path, or empty
  };
  std::vector<Source> sources = {
      {"examples/production.mod", LPS_SOURCE_DIR "/examples/production.mod",
       LPS_SOURCE_DIR "/examples/production.dat"},
      {"examples/transport.mod", LPS_SOURCE_DIR "/examples/transport.mod", ""},
  };
  constexpr unsigned kModels = 320;
  for (unsigned seed = 1; seed <= kModels; ++seed) {
    const MathProgModel g = generate_mathprog(seed, seed > kModels / 2);
    const std::string model = (dir / ("m" + std::to_string(seed) + ".mod")).string();
    std::ofstream(model) << g.model;
    std::string data;
    if (!g.data.empty()) {
      data = (dir / ("m" + std::to_string(seed) + ".dat")).string();
      std::ofstream(data) << g.data;
    }
    sources.push_back({"seed " + std::to_string(seed) + "\n" + g.model + g.data, model, data});
  }
  int counts[6] = {};
  for (const Source& source : sources) {
    const std::string names = (dir / "names.txt").string();
    std::vector<std::string> args{"--math", source.model, "--names", names};
    if (!source.data.empty()) args.insert(args.end(), {"--data", source.data});
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = lp2tab::run(args, in, out, err, false);
    if (status == 1 && err.str().starts_with("lp2tab: after the conversion the model has N = 0")) continue;
    ASSERT_EQ(status, 0) << source.what << err.str();
    // The examples print a line before the legend.
    const std::string e = err.str();
    const std::string legend = e.substr(e.find("lp2tab legend: "));

    glp_prob* P = glp_create_prob();
    glp_tran* tran = glp_mpl_alloc_wksp();
    ASSERT_EQ(glp_mpl_read_model(tran, source.model.c_str(), source.data.empty() ? 0 : 1), 0) << source.what;
    if (!source.data.empty()) {
      ASSERT_EQ(glp_mpl_read_data(tran, source.data.c_str()), 0) << source.what;
    }
    ASSERT_EQ(glp_mpl_generate(tran, nullptr), 0) << source.what;
    glp_mpl_build_prob(tran, P);
    glp_mpl_free_wksp(tran);
    ++counts[static_cast<int>(check_against_glpk(P, false, out.str(), legend, source.what))];
    {
      // The names file fits the dialogue: tabsolve's documents take it.
      std::istringstream answers(out.str());
      std::ostringstream console;
      std::ostringstream errors;
      const std::string html = (dir / "run.html").string();
      EXPECT_EQ(tabsolve::run({"--html", html, "--names", names}, answers, console, errors, false), 0)
          << source.what << errors.str();
      EXPECT_EQ(console.str().find("il file dei nomi"), std::string::npos) << source.what;
    }
    glp_delete_prob(P);
    if (HasFailure()) break;
  }
  // The generator must keep reaching the three outcomes of a linear program.
  EXPECT_GE(counts[static_cast<int>(Outcome::kOptimal)], 100);
  EXPECT_GE(counts[static_cast<int>(Outcome::kInfeasible)], 20);
  EXPECT_GE(counts[static_cast<int>(Outcome::kUnbounded)], 10);
}

}  // namespace
