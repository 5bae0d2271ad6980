// lp2tab: one run: read, convert, check, then the legend and the dialogue.
#include "lp2tab/run.hpp"

#include "console/cli.hpp"
#include "console/errors.hpp"
#include "console/lang.hpp"
#include "console/output_file.hpp"
#include "lp2tab/convert.hpp"
#include "lp2tab/dialogue.hpp"
#include "lp2tab/failure.hpp"
#include "lp2tab/legend.hpp"
#include "lp2tab/options.hpp"
#include "lp2tab/reader.hpp"
#include "lp2tab/start.hpp"
#include "lp2tab/texts.hpp"
#include "lp2tab/usage.hpp"

namespace lp2tab {
namespace {

// A file written whole, or the refusal `refusal` with its name and why.
void write_file(const std::string& name, const std::string& bytes, Text refusal) {
  try {
    console::write_whole_file(name, bytes);
  } catch (const console::RuntimeError& e) {
    refuse(text(refusal, {name, console::error_message(e.code)}));
  }
}

// Every check comes before the first byte is written, and the legend and
// names files before the dialogue: a refused run leaves standard output
// empty.
void convert_and_write(const Options& o, std::ostream& out, std::ostream& err) {
  const Model model = read_model(o.source, err);
  const Problem problem = convert(model);
  const Start start = choose_start(model, problem, o.dual);
  check_capacity(problem, start);
  if (o.gomory) check_cuts(model, problem);
  const std::string legend = legend_text(model, problem, start, o.gomory, o.source);
  const std::string answers = dialogue_text(problem, start, o.gomory);
  if (o.legend) {
    write_file(*o.legend, legend, Text::kLegendNotWritten);
  } else {
    err << legend;
  }
  if (o.names) write_file(*o.names, names_text(model, problem), Text::kNamesNotWritten);
  out << answers;
  out.flush();
  if (!out) refuse(std::string(text(Text::kDialogueNotWritten)));
}

}  // namespace

int run(const std::vector<std::string>& args, std::istream& /*in*/, std::ostream& out, std::ostream& err,
        bool /*terminal*/) {
  std::vector<std::string> rest = args;
  std::optional<console::Lang> lang;
  if (const auto status = console::language_and_info_options(rest, lang, out, err, "lp2tab", &usage))
    return *status;
  Options options;
  const std::string refused = parse_options(rest, options);
  if (!refused.empty()) return console::command_line_error(err, "lp2tab", refused);
  // lp2tab speaks English unless Italian is asked for, as it did before
  // there was a choice.
  const console::LanguageScope language(lang.value_or(console::Lang::kEnglish));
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
