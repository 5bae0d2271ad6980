// lp2tab: the command line.
#include "lp2tab/options.hpp"

#include "lp2tab/failure.hpp"

namespace lp2tab {

Options parse_options(const std::vector<std::string>& args) {
  Options o;
  bool have_path = false;
  std::optional<std::string> format_option;
  bool options_ended = false;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    if (!options_ended && a.size() > 1 && a[0] == '-') {
      if (a == "--") {
        options_ended = true;
      } else if (a == "--mps" || a == "--freemps" || a == "--cplex") {
        if (format_option && *format_option != a) refuse(*format_option + " and " + a + " name two formats");
        format_option = a;
        o.format = a == "--mps" ? Format::kFixedMps : a == "--freemps" ? Format::kFreeMps : Format::kCplexLp;
      } else if (a == "--dual") {
        o.dual = true;
      } else if (a == "--gomory") {
        o.gomory = true;
      } else if (a == "--legend" || a.starts_with("--legend=")) {
        if (a == "--legend") {
          if (k + 1 == args.size()) refuse("--legend needs a file name (see lp2tab --help)");
          o.legend = args[++k];
        } else {
          o.legend = a.substr(9);
        }
        if (o.legend->empty()) refuse("--legend needs a file name (see lp2tab --help)");
      } else if (a == "--help" || a == "--version") {
        refuse(a + " stands alone, as the only argument");
      } else {
        refuse("unknown option '" + a + "' (see lp2tab --help)");
      }
      continue;
    }
    if (have_path) refuse("one model file only: '" + o.path + "' and '" + a + "' (see lp2tab --help)");
    o.path = a;
    have_path = true;
  }
  if (!have_path || o.path.empty()) refuse("no model file named (see lp2tab --help)");
  return o;
}

}  // namespace lp2tab
