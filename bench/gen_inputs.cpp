// Writes the benchmark inputs, at full capacity, into a folder: tabsolve
// dialogues, a dense flowcut network and a modconv model. The same seed
// gives the same bytes.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

namespace {

std::mt19937 rng(20261223U);

int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// A feasible, bounded problem in equality form: positive costs, b = A x0
// with x0 >= 0, so that phase I finds a basis and the minimum is finite.
void tabsolve_phase1(std::ostream& f, int n, int m, const char* cuts) {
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
    f << b + uniform(0, 1) << "\n";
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

void flowcut_dense(std::ostream& f) {
  const int nodes = 50;
  f << "1 " << nodes << "\n";
  for (int i = 1; i <= nodes; ++i) {
    for (int j = 1; j <= nodes; ++j) {
      if (i != j) f << i << " " << j << " " << uniform(1, 99) << "\n";
    }
  }
  f << "0 0 0\n";
}

std::string name(const char* prefix, int k) { return prefix + std::to_string(k); }

// 100 parameters, 500 variables, 200 rows and 3000 terms.
void modconv_full(std::ostream& f) {
  f << "$ FULL CAPACITY MODEL\n$PARAMETERS\n";
  for (int p = 1; p <= 100; ++p)
    f << "@" << name("P", p) << " = " << uniform(1, 999) << "." << uniform(0, 99) << "\n";
  f << "$VARIABLES\n";
  for (int v = 1; v <= 500; ++v) f << name("X", v) << (v % 10 == 0 ? "\n" : " ");
  f << "$EQUATIONS\n";
  int var = 0;
  for (int r = 1; r <= 200; ++r) {
    f << name("R", r) << "..";
    for (int t = 0; t < 15; ++t) {
      var = var % 500 + 1;
      f << (t == 0 ? " " : (uniform(0, 1) != 0 ? " + " : " - "));
      if (uniform(0, 3) == 0) {
        f << "@" << name("P", uniform(1, 100)) << " ";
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
  for (int v = 1; v <= 500; v += 7) f << name("X", v) << " =L= " << uniform(10, 99) << "\n";
  f << "$END\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: gen_inputs DIR\n";
    return 2;
  }
  const std::string dir = argv[1];
  {
    std::ofstream f(dir + "/tabsolve-phase1.txt");
    tabsolve_phase1(f, 50, 50, "N");
  }
  {
    std::ofstream f(dir + "/tabsolve-basis.txt");
    tabsolve_basis(f);
  }
  {
    std::ofstream f(dir + "/tabsolve-gomory.txt");
    tabsolve_phase1(f, 30, 20, "S");
  }
  {
    std::ofstream f(dir + "/flowcut-dense.txt");
    flowcut_dense(f);
  }
  {
    std::ofstream f(dir + "/modconv-full.lp");
    modconv_full(f);
  }
  return 0;
}
