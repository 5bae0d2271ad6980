// Fuzz target: one whole lp2tab run with the bytes as its model file, then
// tabsolve's run on the dialogue lp2tab wrote. The first byte chooses the
// command line: the format (fixed MPS, free MPS, CPLEX LP, or fixed MPS in a
// ".gz" file, the rest of the bytes compressed; or a MathProg model),
// --dual, --gomory, --legend FILE with --names FILE, --lang it for lp2tab
// and --lang en for the tabsolve that reads its dialogue; the rest is the
// model.
//
// Besides the sanitizers, every run is held to lp2tab's promises:
// - the exit status is 0 (the dialogue written) or 1 (a refusal: standard
//   output empty, one message on standard error after "lp2tab: ", after
//   a MathProg model's display output);
// - after a 0 the legend is on standard error, or in its file with standard
//   error empty, and tabsolve's run on the dialogue ends with a stop
//   (status 0, standard error empty). Its standard output takes at most
//   kOutputCap bytes; beyond that the run ends with the write error report.
//   With the legend file comes the names file, which tabsolve's HTML
//   document takes: its counts are the dialogue's.
#include <stdlib.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "lp2tab/run.hpp"
#include "lp2tab/texts.hpp"
#include "tabsolve/run.hpp"

namespace {

constexpr std::size_t kOutputCap = std::size_t{4} << 20;

[[noreturn]] void broken(const char* what) {
  std::fprintf(stderr, "fuzz_lp2tab: broken promise: %s\n", what);
  std::fflush(stderr);
  __builtin_trap();
}

// Takes up to kOutputCap bytes, keeping the first kKeptBytes of them;
// every later write fails.
class CappedOutput : public std::streambuf {
 public:
  static constexpr std::size_t kKeptBytes = std::size_t{64} << 10;
  bool capped() const { return capped_; }
  const std::string& text() const { return kept_; }

 protected:
  int_type overflow(int_type ch) override {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    const char c = traits_type::to_char_type(ch);
    return xsputn(&c, 1) == 1 ? ch : traits_type::eof();
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    if (capped_ || written_ + static_cast<std::size_t>(n) > kOutputCap) {
      capped_ = true;
      return 0;
    }
    written_ += static_cast<std::size_t>(n);
    if (kept_.size() < kKeptBytes)
      kept_.append(s, std::min(static_cast<std::size_t>(n), kKeptBytes - kept_.size()));
    return n;
  }

 private:
  std::string kept_;
  std::size_t written_ = 0;
  bool capped_ = false;
};

// A private folder for the model and legend files, removed at exit (the
// path is never freed, so that it outlives every destructor).
const std::string& work_dir() {
  static const std::string* const dir = [] {
    char tmpl[] = "/tmp/fuzz-lp2tab.XXXXXX";
    const char* d = ::mkdtemp(tmpl);
    if (d == nullptr) broken("no temporary directory");
    auto* path = new std::string(d);
    std::atexit([] {
      for (const char* name : {"/model.mps", "/model.lp", "/model.mps.gz", "/model.mod", "/legend.txt",
                               "/names.txt", "/run.html"})
        std::remove((work_dir() + name).c_str());
      std::remove(work_dir().c_str());
    });
    return path;
  }();
  return *dir;
}

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// Standard error from its first line that begins with `text`: a MathProg
// model's display output comes first, and may be anything.
std::string_view after_display(std::string_view e, bool math, std::string_view text) {
  if (!math || starts_with(e, text)) return e;
  const std::size_t at = e.find("\n" + std::string(text));
  return at == std::string_view::npos ? std::string_view() : e.substr(at + 1);
}

}  // namespace

// When GLPK stops in the middle of a ".gz" model, glp_free_env frees what
// GLPK allocated but not the state zlib allocated for the file it was
// reading; lp2tab ends right after, this target runs on.
extern "C" const char* __lsan_default_suppressions() { return "leak:libz.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned choice = data[0];
  const std::string model(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string> args;
  std::string path;
  switch (choice & 3U) {
    case 0: path = work_dir() + "/model.mps"; break;
    case 1:
      path = work_dir() + "/model.mps";
      args.emplace_back("--freemps");
      break;
    case 2:
      path = work_dir() + "/model.lp";
      args.emplace_back("--cplex");
      break;
    default: path = work_dir() + "/model.mps.gz"; break;
  }
  const bool math = (choice & 32U) != 0;
  if (math) {
    path = work_dir() + "/model.mod";
    args = {"--math"};
  }
  if ((choice & 3U) == 3U && !math) {
    gzFile gz = gzopen(path.c_str(), "wb");
    if (gz == nullptr) broken("cannot write the model file");
    if (!model.empty()) gzwrite(gz, model.data(), static_cast<unsigned>(model.size()));
    gzclose(gz);
  } else {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << model;
  }
  const bool legend_file = (choice & 16U) != 0;
  const std::string legend = work_dir() + "/legend.txt";
  std::remove(legend.c_str());
  if ((choice & 4U) != 0) args.emplace_back("--dual");
  if ((choice & 8U) != 0) args.emplace_back("--gomory");
  const std::string names = work_dir() + "/names.txt";
  const std::string html = work_dir() + "/run.html";
  if (legend_file) args.insert(args.end(), {"--legend", legend, "--names", names});
  const console::Lang language = (choice & 64U) != 0 ? console::Lang::kItalian : console::Lang::kEnglish;
  if (language == console::Lang::kItalian) args.insert(args.end(), {"--lang", "it"});
  args.push_back(path);
  // The legend's first words, up to the model's name.
  const std::string_view head_text = lp2tab::kTexts.in(lp2tab::Text::kLegendHead, language);
  const std::string head(head_text.substr(0, head_text.find("{}")));

  std::istringstream no_input;
  std::ostringstream out;
  std::ostringstream err;
  const int status = lp2tab::run(args, no_input, out, err, false);
  const std::string dialogue = out.str();
  const std::string e = err.str();
  if (status == 1) {
    if (!dialogue.empty()) broken("a refusal wrote on standard output");
    if (!starts_with(after_display(e, math, "lp2tab: "), "lp2tab: ") || e.back() != '\n')
      broken("a refusal left no message on standard error");
    return 0;
  }
  if (status != 0) broken("an exit status other than 0 and 1");
  if (dialogue.empty()) broken("a run of status 0 wrote no dialogue");
  if (legend_file) {
    std::ifstream f(legend, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (!after_display(e, math, head).empty() || !starts_with(text, head))
      broken("the legend is not in its file alone");
  } else if (!starts_with(after_display(e, math, head), head)) {
    broken("the legend is not on standard error");
  }

  std::istringstream answers(dialogue);
  CappedOutput capped;
  std::ostream tabsolve_out(&capped);
  std::ostringstream tabsolve_err;
  // An English tabsolve reads the dialogue's answers, its S to the cut
  // question included, as the Italian does.
  std::vector<std::string> tabsolve_args =
      (choice & 128U) != 0 ? std::vector<std::string>{"--lang", "en"} : std::vector<std::string>{};
  if (legend_file) tabsolve_args.insert(tabsolve_args.end(), {"--html", html, "--names", names});
  const int solved = tabsolve::run(tabsolve_args, answers, tabsolve_out, tabsolve_err, false);
  if (capped.capped()) {
    if (solved != 1 || tabsolve_err.str().find("F6601: WRITE(CON)") == std::string::npos)
      broken("tabsolve filled standard output and ended without the write error report");
  } else if (solved != 0 || !tabsolve_err.str().empty()) {
    broken("tabsolve did not end lp2tab's dialogue with a stop");
  } else if (legend_file && (capped.text().find("il file dei nomi e' per") != std::string::npos ||
                             capped.text().find("the names file is for") != std::string::npos)) {
    broken("lp2tab's names file does not fit its dialogue");
  }
  return 0;
}
