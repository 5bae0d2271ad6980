// Fuzz target: one whole run of a program with the fuzzed bytes as its
// standard input (tabsolve, flowcut) or as its model file (modconv). The
// first byte chooses the command line: tabsolve's documents (--html,
// --latex), flowcut's picture and frames (--picture, --frames), each in the
// separate or the "=" form; for modconv how the MPS file is named (plainly,
// through "./", through a symbolic link, in a missing folder, or as the
// model itself); its bit 3 runs the program with --lang en (every check
// then reads the English twins of the texts it looks for). The shaped variants (FUZZ_SHAPED=1:
// fuzz_tabsolve_lp, fuzz_flowcut_network) turn the rest of the bytes into a well-formed dialogue first: a
// linear program with small, fractional and edge values, or a network with capacities up to 2^31-1, so that
// the runs reach the solvers.
//
// Besides the sanitizers, every run is held to the promises of the suite:
// - the exit status is 0 (a stop) or 1 (a run-time error report); a status
//   of 0 leaves standard error empty and ends standard output with CR LF,
//   a status of 1 leaves exactly one report on standard error (two where a
//   document also failed);
// - no hidden temporary file of an output file is left behind;
// - tabsolve and flowcut: the side outputs change nothing on the console:
//   the run without the options writes the same bytes and ends the same way;
// - tabsolve: a run that cycles ends. A simplex call that prints the same
//   tableau three times is going round; the procedure stops a call whose
//   basis comes back (tabsolve/basis_watch.hpp), so such a run must end
//   with that stop, not run on into the output cap. Each document asked
//   for is there and closed (the HTML with </html>, the LaTeX with
//   \end{document}), unless its write failure is reported;
// - flowcut: every augmenting path carries at least 1. A run that stops
//   after its final report leaves the picture and one frame per iteration
//   (at most 999), each a whole DOT graph; any other run leaves none;
// - modconv: an MPS file that existed before the run is replaced by a whole
//   MPS file when the run converted the model, and left byte for byte as it
//   was by every other run (a link to it stays a link); an MPS file in a
//   missing folder is never made, nor the folder; a model named as the MPS
//   file is left byte for byte.
// Standard output takes at most kOutputCap bytes; a run that writes more
// (a long legitimate run, e.g. a network that needs very many augmenting
// paths) then ends with the write error report, as with a full disk.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include FUZZ_RUN_HEADER
#include "flowcut/texts.hpp"
#include "modconv/texts.hpp"
#include "tabsolve/texts.hpp"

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
  // Every byte taken, as its count and an FNV-1a hash, to compare two runs.
  std::size_t written() const { return written_; }
  std::uint64_t hash() const { return hash_; }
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
      hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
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
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
  bool capped_ = false;
};

// The language of this input's runs: English when its first byte asks.
console::Lang g_language = console::Lang::kItalian;

// A text of the run's language without the blanks that lead it.
std::string_view trimmed(std::string_view text) { return text.substr(text.find_first_not_of(' ')); }

// tabsolve: the tableaux of one simplex call, from a "-z|" line to the empty
// line after the table. A call starts after each phase heading and each cut.
class CycleWatch {
 public:
  // True once a call has printed one of its tableaux three times.
  bool cycled() const { return cycled_; }
  void line(std::string_view l) {
    const std::string_view cut = trimmed(tabsolve::kTexts.in(tabsolve::Text::kGeneratingRow, g_language));
    if (l.find("PHASE") != std::string_view::npos || l.find(cut) != std::string_view::npos) {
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
  const std::string_view caption = flowcut::kTexts.in(flowcut::Text::kPathWords, g_language);
  if (!starts_with(l, caption)) return;
  const std::string_view field = l.substr(caption.size());
  if (field == "******") return;
  const long delta = std::strtol(std::string(field).c_str(), nullptr, 10);
  if (delta < 1) broken("flowcut: an augmenting path carries less than 1");
}

// modconv: the console lines of a run that converted its model (the two
// warnings included).
bool conversion_line(std::string_view l) {
  return starts_with(l, " LP convert: -->  ") || l == " ---> $VARIABLES" ||
         l == " ----------------> $EQUATIONS" || l == " ----------------------------> $BOUNDS" ||
         starts_with(l, modconv::kTexts.in(modconv::Text::kUnusedVariable, g_language)) ||
         starts_with(l, modconv::kTexts.in(modconv::Text::kBinaryError, g_language)) ||
         l == "Stop - Program terminated.";
}

// A whole MPS file: records ending in CR LF, from NAME to ENDATA.
bool whole_mps_file(const std::string& f) {
  const std::size_t last = f.rfind("\r\n", f.size() >= 3 ? f.size() - 3 : 0);
  return starts_with(f, "NAME") && f.size() >= 2 && f.substr(f.size() - 2) == "\r\n" &&
         last != std::string::npos && starts_with(std::string_view(f).substr(last + 2), "ENDATA");
}

namespace fs = std::filesystem;

// A private folder for the files of the runs, removed at exit (the path is
// never freed, so that it outlives every destructor).
const std::string& work_dir() {
  static const std::string* const dir = [] {
    // On a tmpfs where there is one: every output file is flushed to disk
    // before its rename, and flowcut writes up to 1000 files a run.
    std::error_code ec;
    std::string tmpl =
        std::string(fs::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp") + "/fuzz-" FUZZ_PROGRAM ".XXXXXX";
    const char* d = ::mkdtemp(tmpl.data());
    if (d == nullptr) broken("no temporary directory");
    auto* path = new std::string(d);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(work_dir(), ec);
    });
    return path;
  }();
  return *dir;
}

// Empties the work folder, so that every run starts from nothing.
void clear_work_dir() {
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(work_dir(), ec)) fs::remove_all(e.path(), ec);
}

// True when a hidden file (an output file's temporary ".NAME.xxxxxx") is
// left anywhere in the work folder.
bool hidden_file_left() {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(work_dir(), ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().filename().string().starts_with('.')) return true;
  }
  return false;
}

bool ends_with(std::string_view s, std::string_view p) {
  return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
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

// One run as the console shows it.
struct Outcome {
  int status = 0;
  std::size_t written = 0;  // standard output: its bytes' count and hash
  std::uint64_t hash = 0;
  std::string tail;  // its last bytes
  bool capped = false;
  std::string err;
  std::string last_line;
  bool cycled = false;           // tabsolve: a simplex call printed one tableau three times
  long iterations = -1;          // flowcut: the final report's count of iterations; -1 before it
  bool conversion_lines = true;  // modconv: every console line is one of a conversion
  bool equations = false;        // modconv: the equations were reached
};

Outcome run_program(std::vector<std::string> args, const std::string& stdin_bytes) {
  const std::string_view program = FUZZ_PROGRAM;
  if (g_language == console::Lang::kEnglish) args.insert(args.begin(), {"--lang", "en"});
  // The report's last line: "=====> " and its words, without their blank.
  std::string count_line = "=====> ";
  count_line += flowcut::kTexts.in(flowcut::Text::kTotalsWords, g_language);
  count_line.pop_back();
  Outcome o;
  CycleWatch cycles;
  WatchedOutput watch([&](std::string_view l) {
    if (program == "tabsolve") cycles.line(l);
    if (program == "flowcut") {
      check_path_amount(l);
      if (starts_with(l, count_line))
        o.iterations = std::strtol(std::string(l.substr(count_line.size())).c_str(), nullptr, 10);
    }
    if (program == "modconv") {
      o.conversion_lines = o.conversion_lines && conversion_line(l);
      o.equations = o.equations || l == " ----------------> $EQUATIONS";
    }
    o.last_line = l;
  });
  std::ostream out(&watch);
  std::ostringstream err;
  std::istringstream in(stdin_bytes);
  o.status = FUZZ_RUN(args, in, out, err, false);
  watch.finish();
  o.written = watch.written();
  o.hash = watch.hash();
  o.tail = watch.tail();
  o.capped = watch.capped();
  o.err = err.str();
  o.cycled = cycles.cycled();
  return o;
}

// The number of run-time error reports that make up `e` (CR LF,
// "run-time error Fnnnn: KIND(NAME)", CR LF, "- message", CR LF each), or
// -1 when it is anything else.
int report_count(std::string_view e) {
  int count = 0;
  while (!e.empty()) {
    const std::size_t second = e.find("\r\n", 2);
    if (!starts_with(e, "\r\nrun-time error F") || second == std::string_view::npos ||
        e.substr(second, 4) != "\r\n- ")
      return -1;
    const std::size_t end = e.find("\r\n", second + 2);
    if (end == std::string_view::npos) return -1;
    e.remove_prefix(end + 2);
    ++count;
  }
  return count;
}

// The promises every run keeps on the console. With `side_outputs`, the
// report of an output file named by an option may follow the run's own.
void check_console(const Outcome& o, bool side_outputs) {
  if (o.status == 0) {
    if (!o.err.empty()) broken("a stop left text on standard error");
    if (o.tail.size() < 2 || o.tail.substr(o.tail.size() - 2) != "\r\n")
      broken("a stop did not end standard output with CR LF");
  } else if (o.status == 1) {
    const int reports = report_count(o.err);
    const bool side_report =
        reports == 2 && side_outputs && o.err.find("WRITE(" + work_dir()) != std::string::npos;
    if (reports != 1 && !side_report) broken("a run-time error left no single report on standard error");
    if (o.capped && o.err.find("F6601: WRITE(CON)") == std::string::npos)
      broken("a run that filled standard output ended without the write error report");
  } else {
    broken("an exit status other than 0 and 1");
  }
  if (FUZZ_PROGRAM == std::string_view("tabsolve") && o.cycled &&
      o.last_line != tabsolve::kTexts.in(tabsolve::Text::kSimplexCycles, g_language))
    broken(
        "tabsolve: a simplex call printed the same tableau three times and the run did not end with the "
        "cycling stop");
}

// The same console as the run without the side outputs: the same bytes on
// standard output; the same status and standard error, unless a side output
// failed and said so.
void check_same_console(const Outcome& with, const Outcome& plain) {
  if (with.written != plain.written || with.hash != plain.hash)
    broken("a side output changed the bytes on standard output");
  if (with.status == plain.status && with.err == plain.err) return;
  if (with.status == 1 && with.err.starts_with(plain.err) &&
      with.err.find("WRITE(" + work_dir(), plain.err.size()) != std::string::npos)
    return;
  broken("a side output changed the status or standard error");
}

// Adds option `name` with `value` to `args`, as "--name=value" or as two
// arguments.
void add_option(std::vector<std::string>& args, const std::string& name, const std::string& value,
                bool joined) {
  if (joined) {
    args.push_back(name + "=" + value);
  } else {
    args.push_back(name);
    args.push_back(value);
  }
}

// Runs the program on `input` with the side outputs `choice` asks for (bit
// 0 the first of `options`, bit 1 the second, bit 2 the "=" form), in an
// empty work folder, and holds it to what every run keeps; gives the run,
// or nothing when no side output was asked for.
std::optional<Outcome> run_with_side_outputs(
    unsigned choice, const std::string& input,
    const std::array<std::pair<std::string, std::string>, 2>& options) {
  std::vector<std::string> args;
  for (unsigned k = 0; k < 2; ++k) {
    if ((choice >> k & 1U) != 0) add_option(args, options[k].first, options[k].second, (choice & 4U) != 0);
  }
  clear_work_dir();
  const Outcome o = run_program(args, input);
  check_console(o, !args.empty());
  if (args.empty()) return std::nullopt;
  if (hidden_file_left()) broken("an output file's hidden file was left");
  return o;
}

// tabsolve: the documents (--html, --latex).
void tabsolve_run(unsigned choice, const std::string& dialogue) {
  const std::string html = work_dir() + "/run.html";
  const std::string latex = work_dir() + "/run.tex";
  const auto o = run_with_side_outputs(choice, dialogue, {{{"--html", html}, {"--latex", latex}}});
  if (!o) return;
  const auto check_document = [&](const std::string& name, std::string_view end) {
    if (fs::exists(name)) {
      if (!ends_with(file_bytes(name), end)) broken("tabsolve: a document was not closed");
    } else if (o->err.find("WRITE(" + name + ")") == std::string::npos) {
      broken("tabsolve: a document asked for is missing and no report says why");
    }
  };
  if ((choice & 1U) != 0) check_document(html, "</html>\n");
  if ((choice & 2U) != 0) check_document(latex, "\\end{document}\n");
  check_same_console(*o, run_program({}, dialogue));
}

// flowcut: the picture and the frames (--picture, --frames).
void flowcut_run(unsigned choice, const std::string& network) {
  const std::string picture = work_dir() + "/net.dot";
  const std::string frames = work_dir() + "/frames";
  const auto o = run_with_side_outputs(choice, network, {{{"--picture", picture}, {"--frames", frames}}});
  if (!o) return;
  const bool drawn = o->status == 0 && o->iterations >= 0;
  if (o->status == 0 && !drawn && (fs::exists(picture) || fs::exists(frames)))
    broken("flowcut: a run that stopped before its final report left a picture");
  if (drawn && (choice & 1U) != 0 && !ends_with(file_bytes(picture), "}\n"))
    broken("flowcut: the picture is missing or not a whole graph");
  if (drawn && (choice & 2U) != 0) {
    constexpr long kMostFrames = 999;  // flowcut writes iter-001.dot to iter-999.dot at most
    const long count = o->iterations < kMostFrames ? o->iterations : kMostFrames;
    std::error_code ec;
    const auto files = std::distance(fs::directory_iterator(frames, ec), fs::directory_iterator());
    if (files != count) broken("flowcut: the frames are not one per iteration");
    for (long k = 1; k <= count; ++k) {
      char name[32];
      std::snprintf(name, sizeof name, "/iter-%03ld.dot", k);
      if (!ends_with(file_bytes(frames + name), "}\n"))
        broken("flowcut: a frame is missing or not a whole graph");
    }
  }
  check_same_console(*o, run_program({}, network));
}

// modconv: the model in the work folder, the MPS file named as `choice`
// says (0 plainly, 1 through "./", 2 through a symbolic link, 3 in a
// missing folder, 4 as the model itself).
void modconv_run(unsigned choice, const std::string& model_bytes) {
  enum class MpsName { kPlain, kDotSlash, kLink, kMissingFolder, kTheModel };
  const auto how = static_cast<MpsName>(choice % 5);
  const std::string model = work_dir() + "/model.lp";
  const std::string mps = work_dir() + "/model.mps";
  const std::string missing = work_dir() + "/missing";
  clear_work_dir();
  {
    std::ofstream f(model, std::ios::binary | std::ios::trunc);
    f << model_bytes;
    std::ofstream g(mps, std::ios::binary | std::ios::trunc);
    g << kSentinel;
  }
  std::string name = mps;
  if (how == MpsName::kDotSlash) name = work_dir() + "/./model.mps";
  if (how == MpsName::kLink) {
    name = work_dir() + "/link.mps";
    fs::create_symlink("model.mps", name);
  }
  if (how == MpsName::kMissingFolder) name = missing + "/model.mps";
  if (how == MpsName::kTheModel) name = model;
  const Outcome o = run_program({model, name}, "");
  check_console(o, false);
  if (hidden_file_left()) broken("modconv: an MPS file's hidden file was left");
  const bool converted =
      o.status == 0 && o.conversion_lines && o.equations && o.last_line == "Stop - Program terminated.";
  const std::string after = file_bytes(mps);
  switch (how) {
    case MpsName::kPlain:
    case MpsName::kDotSlash:
    case MpsName::kLink:
      if (converted) {
        if (!whole_mps_file(after)) broken("modconv: a converted model left no whole MPS file");
      } else if (after != kSentinel) {
        broken("modconv: a run that did not convert its model touched the MPS file");
      }
      if (how == MpsName::kLink && !fs::is_symlink(name)) broken("modconv: the link to the MPS file is gone");
      break;
    case MpsName::kMissingFolder:
      if (converted) broken("modconv: a model was converted into a missing folder");
      if (fs::exists(missing)) broken("modconv: the missing folder was made");
      if (after != kSentinel) broken("modconv: another MPS file was touched");
      break;
    case MpsName::kTheModel:
      if (converted) broken("modconv: a model was converted over itself");
      if (file_bytes(model) != model_bytes) broken("modconv: the model named as the MPS file was changed");
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view program = FUZZ_PROGRAM;
  const unsigned choice = size > 0 ? data[0] : 0U;
  g_language = (choice & 8U) != 0 ? console::Lang::kEnglish : console::Lang::kItalian;
  if (size > 0) {
    ++data;
    --size;
  }
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (FUZZ_SHAPED) {
    ByteSource b(data, size);
    bytes = program == "tabsolve" ? tabsolve_dialogue(b) : flowcut_dialogue(b);
  }
  if (program == "tabsolve") tabsolve_run(choice, bytes);
  if (program == "flowcut") flowcut_run(choice, bytes);
  if (program == "modconv") modconv_run(choice, bytes);
  return 0;
}
