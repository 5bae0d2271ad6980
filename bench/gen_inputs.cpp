// Writes the benchmark inputs into a folder: tabsolve dialogues, dense
// flowcut networks and modconv models, at full capacity and at smaller
// sizes to show how the cost grows. The same seed gives the same bytes; the
// full-capacity inputs of earlier rounds come first, so they keep theirs.
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

std::mt19937 rng(20261223U);

int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// A problem in equality form with positive costs (so a minimum, if any, is
// finite) and a phase I: b = A x0 + e with x0 >= 0 drawn from 0..3. With
// `offset` e is 0 or 1 at random per row and the system may have no solution
// x >= 0 (at 50 x 50 it has none: phase I ends above zero, the run prints
// the infeasible message); without it e = 0 and the problem is feasible,
// phase I finds a basis and phase II runs.
void tabsolve_phase1(std::ostream& f, int n, int m, const char* cuts, bool offset) {
  f << n << "\n" << m << "\n";
  for (int j = 0; j < n; ++j) f << uniform(1, 9) << (j + 1 < n ? " " : "\n");
  std::vector<int> x0(static_cast<std::size_t>(n));
  for (auto& x : x0) x = uniform(0, 3);
  for (int i = 0; i < m; ++i) {
    long b = 0;
    for (int j = 0; j < n; ++j) {
      const int a = uniform(0, 6);
      b += static_cast<long>(a) * x0[static_cast<std::size_t>(j)];
      f << a << " ";
    }
    f << (offset ? b + uniform(0, 1) : b) << "\n";
  }
  f << "1\n0\n" << cuts << "\n";
}

// Inequalities A x <= b with their slack columns and the slack basis:
// 50 rows, 100 columns, maximising a positive profit (negative costs).
void tabsolve_basis(std::ostream& f) {
  const int m = 50;
  const int nx = 50;
  const int n = nx + m;
  f << n << "\n" << m << "\n";
  for (int j = 0; j < n; ++j) f << (j < nx ? -uniform(1, 9) : 0) << (j + 1 < n ? " " : "\n");
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < n; ++j) {
      const int a = j < nx ? uniform(1, 9) : (j - nx == i ? 1 : 0);
      f << a << " ";
    }
    f << uniform(50, 200) << "\n";
  }
  f << "1\n";
  for (int i = 0; i < m; ++i) f << nx + i + 1 << "\n";
  f << "N\n";
}

// Every arc between `nodes` nodes, source 1 and sink `nodes`.
void flowcut_dense(std::ostream& f, int nodes) {
  f << "1 " << nodes << "\n";
  for (int i = 1; i <= nodes; ++i) {
    for (int j = 1; j <= nodes; ++j) {
      if (i != j) f << i << " " << j << " " << uniform(1, 99) << "\n";
    }
  }
  f << "0 0 0\n";
}

std::string name(const char* prefix, int k) { return prefix + std::to_string(k); }

// At full capacity (`quarters` 4): 100 parameters, 500 variables, 200 rows
// and 3000 terms; a quarter of each per quarter.
void modconv_model(std::ostream& f, int quarters) {
  const int params = 25 * quarters;
  const int vars = 125 * quarters;
  const int rows = 50 * quarters;
  f << "$ " << (quarters == 4 ? "FULL CAPACITY" : "SMALLER") << " MODEL\n$PARAMETERS\n";
  for (int p = 1; p <= params; ++p)
    f << "@" << name("P", p) << " = " << uniform(1, 999) << "." << uniform(0, 99) << "\n";
  f << "$VARIABLES\n";
  for (int v = 1; v <= vars; ++v) f << name("X", v) << (v % 10 == 0 || v == vars ? "\n" : " ");
  f << "$EQUATIONS\n";
  int var = 0;
  for (int r = 1; r <= rows; ++r) {
    f << name("R", r) << "..";
    for (int t = 0; t < 15; ++t) {
      var = var % vars + 1;
      f << (t == 0 ? " " : (uniform(0, 1) != 0 ? " + " : " - "));
      if (uniform(0, 3) == 0) {
        f << "@" << name("P", uniform(1, params)) << " ";
      } else {
        f << uniform(1, 99) << "." << uniform(0, 9) << " ";
      }
      f << name("X", var);
      if (t % 5 == 4) f << "\n   ";
    }
    if (r == 1) {
      f << " =N=\n";
    } else if (r % 3 == 0) {
      f << " =L= " << uniform(100, 999) << " =G= " << uniform(1, 99) << "\n";
    } else {
      f << (r % 3 == 1 ? " =G= " : " =E= ") << uniform(1, 999) << "\n";
    }
  }
  f << "$BOUNDS\n";
  for (int v = 1; v <= vars; v += 7) f << name("X", v) << " =L= " << uniform(10, 99) << "\n";
  f << "$END\n";
}

void write(const std::string& path, const std::function<void(std::ostream&)>& body) {
  std::ofstream f(path);
  body(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: gen_inputs DIR\n";
    return 2;
  }
  const std::string dir = argv[1] + std::string("/");
  write(dir + "tabsolve-phase1.txt", [](std::ostream& f) { tabsolve_phase1(f, 50, 50, "N", true); });
  write(dir + "tabsolve-basis.txt", [](std::ostream& f) { tabsolve_basis(f); });
  write(dir + "tabsolve-gomory.txt", [](std::ostream& f) { tabsolve_phase1(f, 30, 20, "S", true); });
  write(dir + "flowcut-dense.txt", [](std::ostream& f) { flowcut_dense(f, 50); });
  write(dir + "modconv-full.lp", [](std::ostream& f) { modconv_model(f, 4); });
  // M rows and M variables, 2M columns with the artificial ones.
  for (const int m : {10, 20, 30, 40, 50}) {
    write(dir + "tabsolve-feasible-" + std::to_string(m) + ".txt",
          [m](std::ostream& f) { tabsolve_phase1(f, m, m, "N", false); });
  }
  for (const int nodes : {10, 25}) {
    write(dir + "flowcut-dense-" + std::to_string(nodes) + ".txt",
          [nodes](std::ostream& f) { flowcut_dense(f, nodes); });
  }
  for (const int quarters : {1, 2}) {
    write(dir + "modconv-" + std::to_string(quarters) + "q.lp",
          [quarters](std::ostream& f) { modconv_model(f, quarters); });
  }
  return 0;
}
