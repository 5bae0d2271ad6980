// The fast fraction search against the plain one, denominator after
// denominator: the same fraction, error and warning for every value, and the
// same cells from PUTVAL, the printer's own path. Values: random doubles of every kind, small
// fractions p/q (q up to 400) with tiny perturbations, values at the edge of
// PREC and of the search's window, midpoints between close fractions,
// integers, huge and special values, and the entries of real tableaux
// printed by whole runs. The release build checks at least 10^7 generated
// values and over 10^6 tableau entries; a build without NDEBUG (the
// sanitizer build) checks a tenth of the generated values and the entries of
// a few small runs. LPS_FRACTION_TEST_VALUES sets the generated count.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "console/console.hpp"
#include "tabsolve/driver.hpp"
#include "tabsolve/putval.hpp"

namespace tabsolve {
namespace {

constexpr double kRinf = 1.0e37;

std::size_t value_count() {
  if (const char* env = std::getenv("LPS_FRACTION_TEST_VALUES")) return std::strtoull(env, nullptr, 10);
#ifdef NDEBUG
  return 10'000'000;
#else
  return 1'000'000;
#endif
}

std::uint64_t bits_of(double v) {
  std::uint64_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// Compares the two searches and the two cells for one value; gives the
// difference as text, empty when there is none.
std::string difference(double v, PrintScratch& print) {
  const Fraction fast = find_fraction(v, kRinf);
  const Fraction plain = find_fraction_plain(v, kRinf);
  const bool same = bits_of(fast.X) == bits_of(plain.X) && fast.NUM == plain.NUM && fast.DEN == plain.DEN &&
                    bits_of(fast.ERRMIN) == bits_of(plain.ERRMIN) && fast.negative == plain.negative &&
                    fast.warning == plain.warning;
  // The cells the printer shows, through its two-at-a-time quick cases,
  // with a value of another kind beside it, the first one marked.
  RowValues values{};
  values[0] = v;
  values[1] = -v / 3.0;
  char cells[2 * kCellWidth + 1] = {};
  char want[2 * kCellWidth + 1] = {};
  print.warnings.count = 0;
  PUTVAL(Precision{}, values, 0, 2, 0, cells, print.warnings);
  const Fraction beside = find_fraction_plain(values[1], kRinf);
  put_cell(want, plain, '*');
  put_cell(want + kCellWidth, beside, ' ');
  const bool same_cell = std::memcmp(cells, want, 2 * kCellWidth) == 0 &&
                         print.warnings.count == (plain.warning ? 1 : 0) + (beside.warning ? 1 : 0);
  if (same && same_cell) return {};
  std::ostringstream s;
  s << "value " << std::hexfloat << v << std::defaultfloat << " (" << v << "): fast " << fast.NUM << "/"
    << fast.DEN << " err " << fast.ERRMIN << " warning " << fast.warning << ", plain " << plain.NUM << "/"
    << plain.DEN << " err " << plain.ERRMIN << " warning " << plain.warning << ", cells ["
    << std::string(cells, 2 * kCellWidth) << "] [" << std::string(want, 2 * kCellWidth) << "]";
  return s.str();
}

// Runs check(chunk, report) for the chunks 0..kChunks-1 on a few threads
// (the chunks, not the threads, fix which values are checked) and reports
// the first differences found.
constexpr std::size_t kChunks = 8;

template <typename Check>
void in_chunks(Check check) {
  std::vector<std::vector<std::string>> found(kChunks);
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    auto print = std::make_unique<PrintScratch>();
    for (std::size_t c = next++; c < kChunks; c = next++) check(c, *print, found[c]);
  };
  const std::size_t threads =
      std::max<std::size_t>(1, std::min<std::size_t>(4, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();
  std::size_t shown = 0;
  for (const auto& list : found) {
    for (const auto& text : list) {
      if (shown++ < 20) ADD_FAILURE() << text;
    }
  }
}

// Checks one value into `found`, keeping at most a few differences.
void check_value(double v, PrintScratch& print, std::vector<std::string>& found) {
  if (found.size() >= 5) return;
  std::string d = difference(v, print);
  if (!d.empty()) found.push_back(std::move(d));
}

// Value generators, each drawing from one family.
class Values {
 public:
  explicit Values(std::uint64_t seed) : rng_(seed) {}

  double next() {
    switch (pick(0, 11)) {
      case 0: return any_double();
      case 1: return wide();
      case 2:
      case 3: return perturbed(small_fraction());
      case 4: return small_fraction();
      case 5: return at_prec_edge();
      case 6: return midpoint();
      case 7: return integer();
      case 8: return huge();
      case 9: return ulps(small_fraction(), pick(-4, 4));
      case 10: return sign(std::ldexp(static_cast<double>(rng_() >> 11), pick(-80, -30)));
      default: return special();
    }
  }

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  double sign(double v) { return (rng_() & 1U) != 0 ? -v : v; }

  // Any bit pattern: NaNs, infinities, subnormals and all.
  double any_double() {
    const std::uint64_t b = rng_();
    double v = 0;
    std::memcpy(&v, &b, sizeof v);
    return v;
  }
  // Magnitudes from 1e-12 to 1e12, evenly in the exponent.
  double wide() { return sign(std::pow(10.0, uniform(-12.0, 12.0))); }
  // p/q with q up to 400 and |p/q| mostly small, sometimes up to 2e6,
  // rounded once.
  double small_fraction() {
    const int q = pick(1, 400);
    const int limit = pick(0, 9) == 0 ? 2000000 : pick(0, 1) == 0 ? 3 : 2000;
    const long p = static_cast<long>(pick(-limit, limit)) * q + pick(-q, q);
    return static_cast<double>(p) / static_cast<double>(q);
  }
  double perturbed(double v) {
    const double scale = std::pow(10.0, uniform(-16.0, -3.5));
    return v + (rng_() & 1U ? scale : -scale) * uniform(0.0, 1.0);
  }
  double ulps(double v, int n) {
    for (; n > 0; --n) v = std::nextafter(v, std::numeric_limits<double>::infinity());
    for (; n < 0; ++n) v = std::nextafter(v, -std::numeric_limits<double>::infinity());
    return v;
  }
  // p/q shifted by about PREC or by the window's width, to within a few
  // ulps or a few 1e-10.
  double at_prec_edge() {
    const double base = small_fraction();
    const double width = pick(0, 1) == 0 ? PREC : PREC + 1.0e-8;
    const double off = width + (pick(0, 1) == 0 ? 0.0 : uniform(-3.0e-10, 3.0e-10));
    return ulps(base + (pick(0, 1) == 0 ? off : -off), pick(-3, 3));
  }
  // Halfway between two fractions of denominators near 200, where the two
  // best fractions are equally far.
  double midpoint() {
    const int q1 = pick(100, 200);
    const int q2 = pick(100, 200);
    const int p1 = pick(0, q1);
    const double a = static_cast<double>(p1) / q1;
    const double b = std::round(a * q2 + pick(-1, 1)) / q2;
    const double whole = pick(0, 3) == 0 ? static_cast<double>(pick(-5000, 5000)) : 0.0;
    return ulps(whole + (a + b) / 2.0, pick(-2, 2));
  }
  double integer() {
    const int k = pick(0, 3);
    if (k == 0) return static_cast<double>(pick(-20, 20));
    if (k == 1) return static_cast<double>(pick(-20000, 20000));
    if (k == 2) return ulps(std::ldexp(1.0, 20), pick(-2, 2));  // the fast limit
    return sign(static_cast<double>(pick(0, std::numeric_limits<int>::max())));
  }
  // Where numerators stop fitting 32 bits, at one denominator or another.
  double huge() {
    const int dd = pick(1, 200);
    const double edge = 2147483648.0 / dd;
    return sign(ulps(edge + uniform(-2.0, 2.0), pick(-2, 2)));
  }
  double special() {
    static const double kSpecial[] = {0.0,
                                      -0.0,
                                      std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::quiet_NaN(),
                                      std::numeric_limits<double>::denorm_min(),
                                      std::numeric_limits<double>::max(),
                                      2147483647.0,
                                      2147483647.5,
                                      1.0e37,
                                      0.0037,
                                      0.015,
                                      1.0 / 150.0,
                                      0.41421356};
    return sign(kSpecial[pick(0, sizeof kSpecial / sizeof kSpecial[0] - 1)]);
  }

  std::mt19937_64 rng_;
};

TEST(FractionSearch, FastEqualsPlainOnGeneratedValues) {
  const std::size_t per_chunk = (value_count() + kChunks - 1) / kChunks;
  in_chunks([&](std::size_t chunk, PrintScratch& print, std::vector<std::string>& found) {
    Values values(20261224U + chunk);
    for (std::size_t i = 0; i < per_chunk; ++i) check_value(values.next(), print, found);
  });
}

// The warning records, built in place, are those of the free-format
// statement with the text and the four values.
TEST(FractionSearch, WarningRecordsAreTheFreeFormatStatement) {
  Values values(20261227U);
  auto print = std::make_unique<PrintScratch>();
  int warnings = 0;
  for (int i = 0; i < 200000 && warnings < 20000; ++i) {
    const double v = values.next();
    const Fraction f = find_fraction_plain(v, kRinf);
    if (!f.warning) continue;
    ++warnings;
    CellWarnings kept;
    kept.count = 1;
    kept.list[0] = CellWarning{f.X, f.NUM, f.DEN, f.ERRMIN, 0};
    console::DiskRecords built;
    write_cell_warnings(built, kept);
    console::DiskRecords want;
    console::FreeRecord(want)
        .text(" convert-warning: value,num,den,err=")
        .real(f.X)
        .integer(f.NUM)
        .integer(f.DEN)
        .real(f.ERRMIN)
        .end();
    ASSERT_EQ(built.bytes(), want.bytes()) << v;
  }
  EXPECT_GE(warnings, 1000);
  // Numerators and denominators of every number of digits, at both ends.
  for (const std::int32_t n :
       {0, 1, 9, 10, 99, 100, 9999999, 10000000, 99999999, 100000000, 999999999, 1000000000, 2147483647}) {
    CellWarnings kept;
    kept.count = 1;
    kept.list[0] = CellWarning{0.125, n, n % 201, 3.0e-4, 0};
    console::DiskRecords built;
    write_cell_warnings(built, kept);
    console::DiskRecords want;
    console::FreeRecord(want)
        .text(" convert-warning: value,num,den,err=")
        .real(0.125)
        .integer(n)
        .integer(n % 201)
        .real(3.0e-4)
        .end();
    EXPECT_EQ(built.bytes(), want.bytes()) << n;
  }
}

// The warnings' own formatter of their two reals against the general
// free-format one, right-justified in a field of blanks, on values of every
// kind: log-uniform over the range a warning's X and ERRMIN take and beyond,
// the two ends of every binary exponent there, doubles next to a half of
// the 16th digit and next to powers of ten, and values it must leave to
// the general formatter (negative, zero, subnormal, infinite, NaN, large).
TEST(FractionSearch, WarningRealsAreTheFreeFormatText) {
  constexpr std::size_t kField = console::kFreeRealWidth;
  std::vector<std::string> found;
  auto check = [&](double v) {
    char general[2 * kField];
    std::memset(general, ' ', kField);
    const char* end = console::put_free_real_text(general + kField, v);
    char fast[kField + 1];
    std::memset(fast, ' ', kField + 1);
    put_warning_real_ending_at(fast + kField, v);
    const std::string want(end - kField, kField);
    const std::string got(fast, kField + 1);
    if (got != want + " " && found.size() < 20) {
      std::ostringstream d;
      d << std::hexfloat << v << std::defaultfloat << " (" << v << "): [" << got << "] want [" << want
        << " ]";
      found.push_back(d.str());
    }
  };
  std::mt19937_64 rng(20270103U);
  std::uniform_real_distribution<double> exponent(-20.0, 40.0);
  const std::size_t count = value_count() / 4;
  for (std::size_t i = 0; i < count; ++i) check(std::exp2(exponent(rng)));
  for (int e = -40; e <= 40; ++e) {
    const double p = std::ldexp(1.0, e);
    for (const double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p)}) check(v);
  }
  for (int e = -8; e <= 11; ++e) {
    const double p = std::pow(10.0, e);
    for (const double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p), 9.9999999999999995 * p})
      check(v);
  }
  // d.ddddddddddddddd5 x 10^e: the double nearest to it and its neighbours.
  std::uniform_int_distribution<std::uint64_t> digits(1000000000000000ULL, 9999999999999999ULL);
  std::uniform_int_distribution<int> power(-6, 9);
  for (int i = 0; i < 200000; ++i) {
    const std::string text = std::to_string(digits(rng)) + "5e" + std::to_string(power(rng) - 16);
    const double v = std::strtod(text.c_str(), nullptr);
    for (const double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 1.0e300)}) check(w);
  }
  for (const double v : {0.0, -0.0, -1.5, -1.0e-4, 1.0e-310, std::numeric_limits<double>::denorm_min(),
                         std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                         1.0e300, 4294967296.0, 2147483647.5, static_cast<double>(PREC), 0.5}) {
    check(v);
  }
  for (const std::string& text : found) ADD_FAILURE() << text;
}

// Every entry of every tableau printed by a run, taken from the tableau as
// the printer sees it: the console's stream hands each write to this
// buffer, which copies the tableau when a table's first separator arrives.
class TableauTap : public std::streambuf {
 public:
  TableauTap(const Tabsolve& S, std::vector<std::uint64_t>& seen) : S_(S), seen_(seen) {}

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const std::string_view bytes(s, static_cast<std::size_t>(n));
    // A separator line, with or without the line end before it.
    if (bytes.find("  +---") != std::string_view::npos) {
      if (separators_++ % 3 == 0) {
        for (std::int32_t I = 0; I <= MMAX; ++I) {
          for (std::int32_t J = 0; J <= NMAX; ++J) seen_.push_back(bits_of(S_.A(I, J)));
        }
      }
    }
    return n;
  }
  int_type overflow(int_type c) override { return c; }

 private:
  const Tabsolve& S_;
  std::vector<std::uint64_t>& seen_;
  long separators_ = 0;
};

// A dialogue: equality rows with b = A x0 for a random x0 >= 0 (phase I,
// optionally with cuts), or inequalities with their slack basis.
std::string problem(std::mt19937& rng, int kind, int m, int n) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::ostringstream f;
  if (kind == 2) {
    const int nx = n - m;
    f << n << "\n" << m << "\n";
    for (int j = 0; j < n; ++j) f << (j < nx ? -pick(1, 9) : 0) << " ";
    f << "\n";
    for (int i = 0; i < m; ++i) {
      for (int j = 0; j < n; ++j) f << (j < nx ? pick(1, 9) : (j - nx == i ? 1 : 0)) << " ";
      f << pick(20, 200) << "\n";
    }
    f << "1\n";
    for (int i = 0; i < m; ++i) f << nx + i + 1 << "\n";
    f << "S\n";
    return f.str();
  }
  f << n << "\n" << m << "\n";
  for (int j = 0; j < n; ++j) f << pick(1, 9) << " ";
  f << "\n";
  std::vector<int> x0(static_cast<std::size_t>(n));
  for (auto& x : x0) x = pick(0, 3);
  for (int i = 0; i < m; ++i) {
    long b = 0;
    for (int j = 0; j < n; ++j) {
      const int a = pick(-2, 6);
      b += static_cast<long>(a) * x0[static_cast<std::size_t>(j)];
      f << a << " ";
    }
    f << b + pick(0, 1) << "\n";
  }
  f << "1\n0\n" << (kind == 1 ? "S" : "N") << "\n";
  return f.str();
}

TEST(FractionSearch, FastEqualsPlainOnRealTableaux) {
  std::vector<std::uint64_t> seen;
  std::mt19937 rng(20261225U);
  // The debug (sanitizer) build runs fewer and smaller problems.
  struct Shape {
    int kind, m, n, runs;
  };
#ifdef NDEBUG
  const Shape shapes[] = {{0, 50, 50, 1}, {0, 20, 40, 4}, {1, 15, 25, 4},
                          {1, 8, 12, 12}, {2, 30, 60, 2}, {2, 10, 20, 8}};
  constexpr std::size_t kLeast = 1000000;
#else
  const Shape shapes[] = {{0, 20, 30, 1}, {1, 8, 12, 3}, {2, 10, 20, 2}};
  constexpr std::size_t kLeast = 10000;
#endif
  for (const auto& shape : shapes) {
    for (int r = 0; r < shape.runs; ++r) {
      auto S = std::make_unique<Tabsolve>();
      std::istringstream in(problem(rng, shape.kind, shape.m, shape.n));
      TableauTap tap(*S, seen);
      std::ostream out(&tap);
      console::Console con(in, out, false);
      std::ostringstream err;
      console::run_program(con, err, [&] { drive(con, *S); });
    }
  }
  std::sort(seen.begin(), seen.end());
  seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
  EXPECT_GT(seen.size(), kLeast);
  const std::vector<std::uint64_t>& all = seen;
  in_chunks([&](std::size_t chunk, PrintScratch& print, std::vector<std::string>& found) {
    for (std::size_t i = chunk; i < all.size(); i += kChunks) {
      double v = 0;
      std::memcpy(&v, &all[i], sizeof v);
      check_value(v, print, found);
    }
  });
}

}  // namespace
}  // namespace tabsolve
