// lp2tab: the command line.
#include "lp2tab/options.hpp"

#include "console/output_file.hpp"

namespace lp2tab {

std::string parse_options(const std::vector<std::string>& args, Options& o) {
  bool have_path = false;
  std::optional<std::string> format_option;
  bool options_ended = false;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    if (!options_ended && a.size() > 1 && a[0] == '-') {
      if (a == "--") {
        options_ended = true;
      } else if (a == "--mps" || a == "--freemps" || a == "--cplex") {
        if (format_option && *format_option != a)
          return "options '" + *format_option + "' and '" + a + "' name two formats";
        format_option = a;
        o.format = a == "--mps" ? Format::kFixedMps : a == "--freemps" ? Format::kFreeMps : Format::kCplexLp;
      } else if (a == "--dual") {
        o.dual = true;
      } else if (a == "--gomory") {
        o.gomory = true;
      } else if (a == "--legend" || a.starts_with("--legend=")) {
        if (o.legend) return "option '--legend' is given twice";
        // As the suite's other options that name a file: a separate value
        // must not begin with "-", so a forgotten name takes no option.
        if (a != "--legend") {
          o.legend = a.substr(9);
        } else if (k + 1 < args.size() && (args[k + 1].empty() || args[k + 1][0] != '-')) {
          o.legend = args[++k];
        }
        if (!o.legend || o.legend->empty()) return "option '--legend' needs a file name";
      } else if (a == "--help" || a == "--version") {
        return "option '" + a + "' goes alone";
      } else {
        return "unknown argument '" + a + "'";
      }
      continue;
    }
    if (have_path) return "a second model file '" + a + "' (one only, '" + o.path + "' already)";
    o.path = a;
    have_path = true;
  }
  if (!have_path || o.path.empty()) return "no model file named";
  // The legend would replace the model it describes.
  if (o.legend && console::same_file(*o.legend, o.path))
    return "option '--legend' names the model file '" + o.path + "'";
  return {};
}

}  // namespace lp2tab
