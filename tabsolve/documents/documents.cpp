// tabsolve: the documents of a run.
#include "tabsolve/documents/documents.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "console/cli.hpp"
#include "console/console.hpp"
#include "console/output_file.hpp"
#include "tabsolve/texts.hpp"

namespace tabsolve {

// `options` is written once all checks have passed, so a refused command line leaves it as the
// caller passed it. The first failing check decides the message.
std::string parse_document_options(const std::vector<std::string>& args, DocumentOptions& options) {
  // The order is relied on below: index 0 is HTML, 1 is LaTeX, 2 is the names file. The loop over
  // k < 2 covers just the two outputs.
  std::array<console::Option, 3> names{
      {{.name = "--html", .kind = console::OptionKind::kName, .what = "a file name"},
       {.name = "--latex", .kind = console::OptionKind::kName, .what = "a file name"},
       {.name = "--names", .kind = console::OptionKind::kName, .what = "a file name"}}};
  console::CommandLine line{.options = names, .reads_stdin = "tabsolve"};
  std::string wrong = console::parse_command_line(args, line);
  if (!wrong.empty()) return wrong;
  // Both documents in one file would leave neither readable.
  if (names[0].value && names[1].value && console::same_file(*names[0].value, *names[1].value)) {
    return "options '--html' and '--latex' name the same file";
  }
  if (names[2].value && !names[0].value && !names[1].value)
    return "option '--names' needs '--html' or '--latex'";
  // A document would replace the dialogue it reads, or its names file.
  for (std::size_t k = 0; k < 2; ++k) {
    if (!names[k].value) continue;
    const std::string option(names[k].name);
    if (console::is_standard_input(*names[k].value))
      return "option '" + option + "' names the file on standard input";
    if (names[2].value && console::same_file(*names[k].value, *names[2].value))
      return "option '" + option + "' names the names file '" + *names[2].value + "'";
  }
  // The values are moved out, so nothing may read `names` after this point. An option that was not
  // given leaves its field without a value.
  options.html = std::move(names[0].value);
  options.latex = std::move(names[1].value);
  options.names = std::move(names[2].value);
  return {};
}

// The order of these two calls fixes the order in which events are handed on and files are
// committed.
RunDocuments::RunDocuments(const DocumentOptions& options, const ModelNames& names) : names_(names) {
  if (options.html) add(*options.html, html_markup());
  if (options.latex) add(*options.latex, latex_markup());
}

void RunDocuments::add(const std::string& name, std::unique_ptr<Markup> markup) {
  Document d;
  d.file = std::make_unique<console::OutputFile>(name);
  // The sink captures the address of the OutputFile itself, not `d` or its unique_ptr. `d` is
  // moved into the vector, which may move its elements again as it grows, while the heap object
  // stays where it is.
  console::OutputFile* file = d.file.get();
  d.writer = std::make_unique<DocumentWriter>(
      std::move(markup), [file](std::string_view bytes) { file->write(bytes); }, names_, document_texts());
  documents_.push_back(std::move(d));
}

void RunDocuments::problem_typed(const Tabsolve& S) {
  // Names for another problem would name the wrong things: the run stops
  // before any tableau.
  if (!names_.empty() && (S.N != names_.N || S.M != names_.M)) {
    console::stop(std::string(text(Text::kNamesFileHead)) + std::to_string(names_.N) +
                  std::string(text(Text::kNamesFileMiddle)) + std::to_string(names_.M) +
                  std::string(text(Text::kNamesFileTail)));
  }
  for (Document& d : documents_) d.writer->problem_typed(S);
}
void RunDocuments::phase_started(const PhaseStart& phase) {
  for (Document& d : documents_) d.writer->phase_started(phase);
}
void RunDocuments::tableau_ready(const TableauView& view) {
  for (Document& d : documents_) d.writer->tableau_ready(view);
}
void RunDocuments::cut_added(const CutView& cut) {
  for (Document& d : documents_) d.writer->cut_added(cut);
}
void RunDocuments::outcome(const OutcomeView& outcome) {
  for (Document& d : documents_) d.writer->outcome(outcome);
}
void RunDocuments::run_ended(const RunEnd& end) {
  for (Document& d : documents_) d.writer->run_ended(end);
}

// A failed file does not end the loop, so the files after it are still committed. A later success
// does not reset the status: if HTML fails and LaTeX succeeds, the result is kExitError. Without
// documents the status comes back unchanged.
int RunDocuments::commit(std::ostream& err, int status) {
  for (Document& d : documents_) {
    if (console::run_after_transcript(err, [&] { d.file->commit(); }) != console::kExitCompleted)
      status = console::kExitError;
  }
  return status;
}

}  // namespace tabsolve
