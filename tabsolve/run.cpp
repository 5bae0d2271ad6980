// tabsolve: one run: the command line, the dialogue, phase I and phase II,
// the cut loop, all on the console, ending in a stop or a run-time error
// report; then the documents asked for, committed after the transcript.
#include "tabsolve/run.hpp"

#include <memory>

#include "console/cli.hpp"
#include "console/console.hpp"
#include "console/errors.hpp"
#include "console/lang.hpp"
#include "tabsolve/documents/documents.hpp"
#include "tabsolve/documents/names.hpp"
#include "tabsolve/driver.hpp"
#include "tabsolve/run_state.hpp"
#include "tabsolve/usage.hpp"

namespace tabsolve {

int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        bool terminal) {
  std::vector<std::string> rest = args;
  std::optional<console::Lang> lang;
  if (const auto status = console::language_and_info_options(rest, lang, out, err, "tabsolve", &usage))
    return *status;
  DocumentOptions options;
  const std::string wrong = parse_document_options(rest, options);
  if (!wrong.empty()) return console::command_line_error(err, "tabsolve", wrong);
  // The names file is read whole and checked before the dialogue.
  ModelNames names;
  if (options.names) {
    const std::string refused = read_names_file(*options.names, names);
    if (!refused.empty()) return console::command_line_error(err, "tabsolve", refused);
  }
  const console::LanguageScope language(console::run_language_of(lang));

  console::Console con(in, out, terminal);
  const auto S = std::make_unique<Tabsolve>();
  RunDocuments documents(options, names);
  if (documents.empty()) return console::run_program(con, err, [&] { drive(con, *S); });

  S->events = documents;
  const int status = console::run_program(con, err, [&] {
    // Every run ends in a stop or a run-time error: each document closes
    // with it before the console writes it.
    try {
      drive(con, *S);
    } catch (const console::Stop& s) {
      documents.run_ended(RunEnd{{}, s.text});
      throw;
    } catch (const console::RuntimeError& e) {
      documents.run_ended(RunEnd{e, {}});
      throw;
    }
  });
  // After the whole transcript, its own report included: a document that
  // cannot be written adds its WRITE report, so that nobody takes an older
  // file of that name for this run's.
  return documents.commit(err, status);
}

}  // namespace tabsolve
