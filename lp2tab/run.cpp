// lp2tab: one run: read, convert, check, then the legend and the dialogue.
#include "lp2tab/run.hpp"

#include "console/cli.hpp"
#include "console/errors.hpp"
#include "console/output_file.hpp"
#include "lp2tab/convert.hpp"
#include "lp2tab/dialogue.hpp"
#include "lp2tab/failure.hpp"
#include "lp2tab/legend.hpp"
#include "lp2tab/options.hpp"
#include "lp2tab/reader.hpp"
#include "lp2tab/start.hpp"
#include "lp2tab/usage.hpp"

namespace lp2tab {
namespace {

// Every check comes before the first byte is written, and the legend file
// before the dialogue: a refused run leaves standard output empty.
void convert_and_write(const Options& o, std::ostream& out, std::ostream& err) {
  const Model model = read_model(o.source, err);
  const Problem problem = convert(model);
  const Start start = choose_start(model, problem, o.dual);
  check_capacity(problem, start);
  if (o.gomory) check_cuts(model, problem);
  const std::string legend = legend_text(model, problem, start, o.gomory, o.source);
  const std::string answers = dialogue_text(problem, start, o.gomory);
  if (o.legend) {
    try {
      console::write_whole_file(*o.legend, legend);
    } catch (const console::RuntimeError& e) {
      refuse("cannot write the legend to '" + *o.legend +
             "': " + std::string(console::error_message(e.code)));
    }
  } else {
    err << legend;
  }
  out << answers;
  out.flush();
  if (!out) refuse("cannot write the dialogue on standard output");
}

}  // namespace

int run(const std::vector<std::string>& args, std::istream& /*in*/, std::ostream& out, std::ostream& err,
        bool /*terminal*/) {
  if (console::handle_info_option(args, out, "lp2tab", lp2tab::usage()))
    return console::info_option_status(out, err);
  Options options;
  const std::string refused = parse_options(args, options);
  if (!refused.empty()) return console::command_line_error(err, "lp2tab", refused);
  try {
    convert_and_write(options, out, err);
  } catch (const Refusal& r) {
    err << "lp2tab: " << r.message << '\n';
    err.flush();
    return console::kExitError;
  }
  err.flush();
  return console::kExitCompleted;
}

}  // namespace lp2tab
