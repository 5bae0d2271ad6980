// lp2tab: the command line.
#include "lp2tab/options.hpp"

#include <array>
#include <utility>

#include "console/cli.hpp"
#include "console/output_file.hpp"

namespace lp2tab {

// On a bad command line `o` stays as it came; the refusals after the parse leave it already
// filled, so a caller uses it only when the text returned is empty.
std::string parse_options(const std::vector<std::string>& args, Options& o) {
  using console::OptionKind;
  // The formats first, in the order of Format, spelled as glpsol spells them.
  std::array<console::Option, 9> table{{
      {.name = "--mps", .kind = OptionKind::kChoice},
      {.name = "--freemps", .kind = OptionKind::kChoice},
      {.name = "--cplex", .kind = OptionKind::kChoice, .alias = "--lp"},
      {.name = "--math", .kind = OptionKind::kChoice, .alias = "-m"},
      {.name = "--data", .kind = OptionKind::kName, .what = "a file name", .alias = "-d"},
      {.name = "--dual", .kind = OptionKind::kFlag},
      {.name = "--gomory", .kind = OptionKind::kFlag},
      {.name = "--legend", .kind = OptionKind::kName, .what = "a file name"},
      {.name = "--names", .kind = OptionKind::kName, .what = "a file name"},
  }};
  console::CommandLine line{.options = table, .operand = "model file"};
  const std::string wrong = console::parse_command_line(args, line);
  if (!wrong.empty()) return wrong;
  // The enumerator's value is the index into `table`. `--mps` has no turn here: it leaves the
  // format that `o` came with.
  for (const Format f : {Format::kFreeMps, Format::kCplexLp, Format::kMathProg}) {
    if (table[static_cast<std::size_t>(f)].given) o.source.format = f;
  }
  // The numbers 4 to 8 are positions in `table`, so an entry put in or moved above shifts them.
  o.source.data = std::move(table[4].value);
  o.dual = table[5].given;
  o.gomory = table[6].given;
  o.legend = std::move(table[7].value);
  o.names = std::move(table[8].value);
  // The dereference needs a model file to have been found, so it stays behind the return on
  // `wrong`.
  o.source.path = std::move(*line.operand_value);
  if (o.source.data && o.source.format != Format::kMathProg)
    return "option '--data' names the data of a MathProg model, and '--math' is not given";
  // A file lp2tab writes would replace the model it describes, its data,
  // or the other file written.
  const std::string& path = o.source.path;
  // The pairs hold pointers to the optionals: `*file` is the optional, `**file` the name in it.
  for (const auto& [option, file] : {std::pair{"--legend", &o.legend}, std::pair{"--names", &o.names}}) {
    if (!*file) continue;
    if (console::same_file(**file, path))
      return "option '" + std::string(option) + "' names the model file '" + path + "'";
    if (o.source.data && console::same_file(**file, *o.source.data))
      return "option '" + std::string(option) + "' names the data file '" + *o.source.data + "'";
  }
  // The loop compares each output with the inputs only, so the two outputs are compared here.
  if (o.legend && o.names && console::same_file(*o.legend, *o.names))
    return "options '--legend' and '--names' name the same file";
  return {};
}

}  // namespace lp2tab
