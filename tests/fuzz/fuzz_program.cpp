// Fuzz target: one whole run of a program with the fuzzed bytes as its
// standard input (tabsolve, flowcut) or as its model file (modconv). The
// shaped variants (FUZZ_SHAPED=1: fuzz_tabsolve_lp, fuzz_flowcut_network)
// turn the bytes into a well-formed dialogue first: a linear program with
// small, fractional and edge values, or a network with capacities up to
// 2^31-1, so that the runs reach the solvers.
//
// Besides the sanitizers, every run is held to the promises of the suite:
// - the exit status is 0 (a stop) or 1 (a run-time error report); a status
//   of 0 leaves standard error empty and ends standard output with CR LF,
//   a status of 1 leaves exactly one report on standard error;
// - tabsolve: a run that cycles ends. A simplex call that prints the same
//   tableau three times is going round; the procedure stops a call whose
//   basis comes back (tabsolve/basis_watch.hpp: a cycle of up to 64 pivots
//   before any tableau shows twice, a longer one within about twice the
//   pivots before it plus its length), so such a run must end with that
//   stop, not run on into the output cap;
// - flowcut: every augmenting path carries at least 1;
// - modconv: an MPS file that existed before the run is replaced by a whole
//   MPS file when the run converted the model, and left byte for byte as it
//   was by every other run.
// Standard output takes at most kOutputCap bytes; a run that writes more
// (a long legitimate run, e.g. a network that needs very many augmenting
// paths) then ends with the write error report, as with a full disk.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include FUZZ_RUN_HEADER

namespace {

constexpr std::size_t kOutputCap = std::size_t{4} << 20;

[[noreturn]] void broken(const char* what) {
  std::fprintf(stderr, "fuzz_program: broken promise: %s\n", what);
  std::fflush(stderr);
  __builtin_trap();
}

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// Standard output of a run: split into console lines (CR LF), each handed
// to `line`; the last bytes are kept; beyond the cap every write fails.
class WatchedOutput : public std::streambuf {
 public:
  explicit WatchedOutput(std::function<void(std::string_view)> line) : line_(std::move(line)) {}
  const std::string& tail() const { return tail_; }
  bool capped() const { return capped_; }
  void finish() {
    if (!cur_.empty()) line_(cur_);
    cur_.clear();
  }

 protected:
  int_type overflow(int_type ch) override {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    const char c = traits_type::to_char_type(ch);
    return put(&c, 1) == 1 ? ch : traits_type::eof();
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override { return put(s, n); }

 private:
  std::streamsize put(const char* s, std::streamsize n) {
    if (capped_) return 0;
    if (written_ + static_cast<std::size_t>(n) > kOutputCap) {
      capped_ = true;
      return 0;
    }
    written_ += static_cast<std::size_t>(n);
    for (std::streamsize k = 0; k < n; ++k) {
      const char c = s[k];
      if (c == '\n' && !cur_.empty() && cur_.back() == '\r') {
        cur_.pop_back();
        line_(cur_);
        cur_.clear();
      } else {
        cur_ += c;
      }
    }
    tail_.append(s, static_cast<std::size_t>(n));
    if (tail_.size() > 512) tail_.erase(0, tail_.size() - 256);
    return n;
  }

  std::function<void(std::string_view)> line_;
  std::string cur_;
  std::string tail_;
  std::size_t written_ = 0;
  bool capped_ = false;
};

// tabsolve: the tableaux of one simplex call, from a "-z|" line to the empty
// line after the table. A call starts after each phase heading and each cut.
class CycleWatch {
 public:
  // True once a call has printed one of its tableaux three times.
  bool cycled() const { return cycled_; }
  void line(std::string_view l) {
    if (l.find("PHASE") != std::string_view::npos || l.find("riga generatrice") != std::string_view::npos) {
      seen_.clear();
      in_table_ = false;
      return;
    }
    if (starts_with(l, "-z|")) {
      in_table_ = true;
      table_.clear();
    }
    if (!in_table_) return;
    if (l.empty()) {
      in_table_ = false;
      if (++seen_[table_] == 3) cycled_ = true;
      return;
    }
    table_.append(l);
    table_ += '\n';
  }

 private:
  bool cycled_ = false;
  std::unordered_map<std::string, int> seen_;
  std::string table_;
  bool in_table_ = false;
};

// flowcut: the amount of every augmenting path, a field of 6 columns.
void check_path_amount(std::string_view l) {
  constexpr std::string_view kCaption = "cammino aumentante: delta= ";
  if (!starts_with(l, kCaption)) return;
  const std::string_view field = l.substr(kCaption.size());
  if (field == "******") return;
  const long delta = std::strtol(std::string(field).c_str(), nullptr, 10);
  if (delta < 1) broken("flowcut: an augmenting path carries less than 1");
}

// modconv: the console lines of a run that converted its model (the two
// warnings included).
bool conversion_line(std::string_view l) {
  return starts_with(l, " LP convert: -->  ") || l == " ---> $VARIABLES" ||
         l == " ----------------> $EQUATIONS" || l == " ----------------------------> $BOUNDS" ||
         starts_with(l, ">>>>>> attenzione: variabile inutile:-->  ") ||
         starts_with(l, " errore per la variabile binaria: ") || l == "Stop - Program terminated.";
}

// A whole MPS file: records ending in CR LF, from NAME to ENDATA.
bool whole_mps_file(const std::string& f) {
  const std::size_t last = f.rfind("\r\n", f.size() >= 3 ? f.size() - 3 : 0);
  return starts_with(f, "NAME") && f.size() >= 2 && f.substr(f.size() - 2) == "\r\n" &&
         last != std::string::npos && starts_with(std::string_view(f).substr(last + 2), "ENDATA");
}

// A private directory for the model and MPS files of modconv runs, removed
// at exit (the path is never freed, so that it outlives every destructor).
const std::string& work_dir() {
  static const std::string* const dir = [] {
    char tmpl[] = "/tmp/fuzz-modconv.XXXXXX";
    const char* d = ::mkdtemp(tmpl);
    if (d == nullptr) broken("no temporary directory");
    auto* path = new std::string(d);
    std::atexit([] {
      std::remove((work_dir() + "/model.lp").c_str());
      std::remove((work_dir() + "/model.mps").c_str());
      std::remove(work_dir().c_str());
    });
    return path;
  }();
  return *dir;
}

std::string file_bytes(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

constexpr std::string_view kSentinel = "an MPS file of an earlier run\r\n";

// Structured variants (FUZZ_SHAPED): the bytes choose a well-formed dialogue,
// so that every run gets past the reading into the solver.
class ByteSource {
 public:
  ByteSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  unsigned next() { return at_ < size_ ? data_[at_++] : 0U; }
  bool more() const { return at_ < size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// A tableau entry: mostly small integers and fractions, sometimes a value at
// the edge of a tolerance or of the 32-bit range.
std::string lp_value(ByteSource& b) {
  static const char* const kSpecial[] = {"0",
                                         "1",
                                         "-1",
                                         "1e-6",
                                         "-1e-6",
                                         "1.0000001e-6",
                                         "-1.0000001e-6",
                                         "1e-7",
                                         "0.5",
                                         "0.333333333333",
                                         "-0.666666666667",
                                         "2147483647.5",
                                         "-2147483648.5",
                                         "1e37",
                                         "-1e37",
                                         "1e300",
                                         "1e-300",
                                         "999.9995",
                                         "-99.9995",
                                         "0.0037",
                                         "7e9",
                                         "3.000001",
                                         "2.9999995"};
  const unsigned k = b.next();
  if (k >= 240) return kSpecial[(k - 240U + b.next()) % (sizeof kSpecial / sizeof kSpecial[0])];
  const int v = static_cast<int>(k % 21) - 10;
  static const int kDen[] = {1, 1, 1, 1, 2, 3, 4, 7};
  const int d = kDen[(k / 21) % 8];
  if (d == 1) return std::to_string(v);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", static_cast<double>(v) / d);
  return buf;
}

std::string tabsolve_dialogue(ByteSource& b) {
  const unsigned shape = b.next();
  const int n =
      (shape & 0x80U) != 0 ? 1 + static_cast<int>(b.next() % 100) : 1 + static_cast<int>(b.next() % 12);
  const int m =
      (shape & 0x40U) != 0 ? 1 + static_cast<int>(b.next() % 50) : 1 + static_cast<int>(b.next() % 8);
  std::string s = std::to_string(n) + "\n" + std::to_string(m) + "\n";
  for (int j = 0; j < n; ++j) s += lp_value(b) + " ";
  s += "\n";
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j <= n; ++j) s += lp_value(b) + " ";
    s += "\n";
  }
  s += (shape & 0x20U) != 0 ? "0\n" : "1\n";  // dual or primal
  if ((shape & 0x10U) != 0) {
    s += "0\n";  // phase I
  } else {
    for (int i = 0; i < m; ++i)
      s += std::to_string(1 + static_cast<int>(b.next() % static_cast<unsigned>(n))) + "\n";
  }
  s += (shape & 0x08U) != 0 ? "N\n" : "S\n";
  return s;
}

std::string flowcut_dialogue(ByteSource& b) {
  const int nodes = 2 + static_cast<int>(b.next() % 49);
  const int source = 1 + static_cast<int>(b.next() % static_cast<unsigned>(nodes));
  const int sink = 1 + static_cast<int>(b.next() % static_cast<unsigned>(nodes));
  std::string s = std::to_string(source) + "," + std::to_string(sink) + "\n";
  static const char* const kCap[] = {"1",         "2",          "3",          "0",          "-1",
                                     "999999999", "1000000000", "1000000001", "1073741824", "2147483647",
                                     "99999",     "100000",     "9999",       "10000"};
  while (b.more()) {
    const int i = 1 + static_cast<int>(b.next() % static_cast<unsigned>(nodes));
    const int j = 1 + static_cast<int>(b.next() % static_cast<unsigned>(nodes));
    const unsigned k = b.next();
    const std::string cap = k >= 200 ? kCap[k % (sizeof kCap / sizeof kCap[0])] : std::to_string(k % 50);
    s += std::to_string(i) + "," + std::to_string(j) + "," + cap + "\n";
  }
  return s + "0,0,0\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view program = FUZZ_PROGRAM;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (FUZZ_SHAPED) {
    ByteSource b(data, size);
    bytes = program == "tabsolve" ? tabsolve_dialogue(b) : flowcut_dialogue(b);
  }
  CycleWatch cycles;
  // modconv: whether every console line is one of a conversion, whether the
  // equations were reached; every program: the last line.
  bool conversion_lines = true;
  bool equations = false;
  std::string last_line;
  WatchedOutput watch([&](std::string_view l) {
    if (program == "tabsolve") cycles.line(l);
    if (program == "flowcut") check_path_amount(l);
    if (program == "modconv") {
      conversion_lines = conversion_lines && conversion_line(l);
      equations = equations || l == " ----------------> $EQUATIONS";
    }
    last_line = l;
  });
  std::ostream out(&watch);
  std::ostringstream err;
  int status = 0;
  if (program == "modconv") {
    const std::string model = work_dir() + "/model.lp";
    const std::string mps = work_dir() + "/model.mps";
    {
      std::ofstream f(model, std::ios::binary | std::ios::trunc);
      f << bytes;
      std::ofstream g(mps, std::ios::binary | std::ios::trunc);
      g << kSentinel;
    }
    std::istringstream in;
    status = FUZZ_RUN({model, mps}, in, out, err, false);
    watch.finish();
    const bool converted =
        status == 0 && conversion_lines && equations && last_line == "Stop - Program terminated.";
    const std::string after = file_bytes(mps);
    if (converted) {
      if (!whole_mps_file(after)) broken("modconv: a converted model left no whole MPS file");
    } else if (after != kSentinel) {
      broken("modconv: a run that did not convert its model touched the MPS file");
    }
  } else {
    std::istringstream in(bytes);
    status = FUZZ_RUN({}, in, out, err, false);
    watch.finish();
    if (cycles.cycled() && last_line != "Simplex: il metodo cicla, la base torna a una base gia' vista !!!")
      broken(
          "tabsolve: a simplex call printed the same tableau three times and the run did not end with the "
          "cycling stop");
  }
  const std::string e = err.str();
  if (status == 0) {
    if (!e.empty()) broken("a stop left text on standard error");
    const std::string& t = watch.tail();
    if (t.size() < 2 || t.substr(t.size() - 2) != "\r\n")
      broken("a stop did not end standard output with CR LF");
  } else if (status == 1) {
    // CR LF, "run-time error Fnnnn: KIND(NAME)", CR LF, "- message", CR LF.
    const std::size_t second = e.find("\r\n", 2);
    if (!starts_with(e, "\r\nrun-time error F") || second == std::string::npos ||
        e.substr(second, 4) != "\r\n- " || e.find("\r\n", second + 2) != e.size() - 2) {
      broken("a run-time error left no single report on standard error");
    }
    if (watch.capped() && e.find("F6601: WRITE(CON)") == std::string::npos) {
      broken("a run that filled standard output ended without the write error report");
    }
  } else {
    broken("an exit status other than 0 and 1");
  }
  return 0;
}
