// tabsolve: the documents a run writes beside the console (--html FILE,
// --latex FILE): the options, the files, and the run's events handed to the
// writer of each.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "console/output_file.hpp"
#include "tabsolve/documents/document.hpp"
#include "tabsolve/run_events.hpp"

namespace tabsolve {

struct DocumentOptions {
  std::optional<std::string> html;
  std::optional<std::string> latex;
  std::optional<std::string> names;  // the model's names for the documents
};

// Takes "--html FILE" and "--latex FILE" (or "--html=FILE", ...) from the
// arguments, as console::parse_command_line reads options. Gives the empty
// text, or the message of a refused command line: an unknown argument, an
// option without its file name or given twice, both naming one file.
std::string parse_document_options(const std::vector<std::string>& args, DocumentOptions& options);

// The documents of one run, HTML first. Each is written into its
// console::OutputFile as the run goes and committed by commit().
class RunDocuments final : public RunObserver {
 public:
  // `names` (read from options.names, or kNoNames) must outlive the
  // documents.
  RunDocuments(const DocumentOptions& options, const ModelNames& names);
  bool empty() const { return documents_.empty(); }

  void problem_typed(const Tabsolve& S) override;
  void phase_started(const PhaseStart& phase) override;
  void tableau_ready(const TableauView& view) override;
  void cut_added(const CutView& cut) override;
  void outcome(const OutcomeView& outcome) override;
  void run_ended(const RunEnd& end) override;

  // Commits every file after the run has ended; the WRITE report of each
  // file that fails goes to `err`. Gives the run's status, or
  // console::kExitError after a failure.
  int commit(std::ostream& err, int status);

 private:
  struct Document {
    std::unique_ptr<console::OutputFile> file;
    std::unique_ptr<DocumentWriter> writer;
  };
  void add(const std::string& name, std::unique_ptr<Markup> markup);
  const ModelNames& names_;
  std::vector<Document> documents_;
};

}  // namespace tabsolve
