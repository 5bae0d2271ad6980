// lp2tab: the command line.
#include "lp2tab/options.hpp"

#include <array>
#include <utility>

#include "console/cli.hpp"
#include "console/output_file.hpp"

namespace lp2tab {

std::string parse_options(const std::vector<std::string>& args, Options& o) {
  using console::OptionKind;
  // The formats first, in the order of Format.
  std::array<console::Option, 6> table{{
      {.name = "--mps", .kind = OptionKind::kChoice},
      {.name = "--freemps", .kind = OptionKind::kChoice},
      {.name = "--cplex", .kind = OptionKind::kChoice},
      {.name = "--dual", .kind = OptionKind::kFlag},
      {.name = "--gomory", .kind = OptionKind::kFlag},
      {.name = "--legend", .kind = OptionKind::kName, .what = "a file name"},
  }};
  console::CommandLine line{.options = table, .operand = "model file"};
  const std::string wrong = console::parse_command_line(args, line);
  if (!wrong.empty()) return wrong;
  if (table[1].given) o.format = Format::kFreeMps;
  if (table[2].given) o.format = Format::kCplexLp;
  o.dual = table[3].given;
  o.gomory = table[4].given;
  o.legend = std::move(table[5].value);
  o.path = std::move(*line.operand_value);
  // The legend would replace the model it describes.
  if (o.legend && console::same_file(*o.legend, o.path))
    return "option '--legend' names the model file '" + o.path + "'";
  return {};
}

}  // namespace lp2tab
