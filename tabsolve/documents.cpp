// tabsolve: the documents of a run.
#include "tabsolve/documents.hpp"

#include <string_view>

#include "console/cli.hpp"
#include "console/errors.hpp"

namespace tabsolve {

// Turns the --html and --latex options into documents that are fed side by side with the run's
// events and committed at its end. parse_document_options returns an empty string when the options
// are good, or the text of the first mistake it meets. The constructor adds a document for each
// option given, and each event is passed on to their writers, whose bytes go straight into the
// output files. The commit has to come after run_ended, because the closing part of a document is
// still written there.
std::string parse_document_options(const std::vector<std::string>& args, DocumentOptions& options) {
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    std::optional<std::string>* target = a == "--html"    ? &options.html
                                         : a == "--latex" ? &options.latex
                                                          : nullptr;
    if (target == nullptr) continue;
    // A name that is the other option is taken for a forgotten name, not for a file.
    if (k + 1 == args.size() || args[k + 1].empty() || args[k + 1] == "--html" || args[k + 1] == "--latex") {
      return "option " + a + " needs a file name";
    }
    if (*target) return "option " + a + " given twice";
    *target = args[++k];
  }
  if (options.html && options.latex && *options.html == *options.latex) {
    return "--html and --latex name the same file";
  }
  return {};
}

RunDocuments::RunDocuments(const DocumentOptions& options) {
  if (options.html) add(*options.html, html_markup());
  if (options.latex) add(*options.latex, latex_markup());
}

void RunDocuments::add(const std::string& name, std::unique_ptr<Markup> markup) {
  Document d;
  d.file = std::make_unique<console::OutputFile>(name);
  // The writer's sink keeps this plain pointer. Moving d into documents_ moves the owning pointer
  // and not the OutputFile, so the address stays good. The file is made first because the writer
  // sends its opening bytes from its own constructor.
  console::OutputFile* file = d.file.get();
  d.writer = std::make_unique<DocumentWriter>(std::move(markup),
                                              [file](std::string_view bytes) { file->write(bytes); });
  documents_.push_back(std::move(d));
}

void RunDocuments::problem_typed(const Tabsolve& S) {
  for (Document& d : documents_) d.writer->problem_typed(S);
}
void RunDocuments::phase_started(std::int32_t phase, std::int32_t N, std::int32_t NART) {
  for (Document& d : documents_) d.writer->phase_started(phase, N, NART);
}
void RunDocuments::pivot_chosen(PivotCode CODE, std::int32_t IPIV, std::int32_t JPIV) {
  for (Document& d : documents_) d.writer->pivot_chosen(CODE, IPIV, JPIV);
}
void RunDocuments::tableau_ready(const TableauView& view) {
  for (Document& d : documents_) d.writer->tableau_ready(view);
}
void RunDocuments::cut_added(const CutView& cut) {
  for (Document& d : documents_) d.writer->cut_added(cut);
}
void RunDocuments::outcome(Outcome result, const Tabsolve& S) {
  for (Document& d : documents_) d.writer->outcome(result, S);
}
void RunDocuments::run_ended(const RunEnd& end) {
  for (Document& d : documents_) d.writer->run_ended(end);
}

int RunDocuments::commit(std::ostream& err, int status) {
  // A file that fails is reported and turns the status into kExitRuntimeError, but the loop goes
  // on, so the other document is still committed. Without a failure the caller's status comes back
  // unchanged.
  for (Document& d : documents_) {
    try {
      d.file->commit();
    } catch (const console::RuntimeError& e) {
      err << console::report_text(e);
      err.flush();
      status = console::kExitRuntimeError;
    }
  }
  return status;
}

}  // namespace tabsolve
