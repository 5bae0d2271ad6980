// flowcut: one run: the command line, the network dialogue and echo, then
// the labelling iterations and the report, ending in a stop; after the
// whole console transcript, the pictures asked for.
#include "flowcut/run.hpp"

#include <array>

#include "console/cli.hpp"
#include "console/console.hpp"
#include "console/lang.hpp"
#include "flowcut/labelling.hpp"
#include "flowcut/network.hpp"
#include "flowcut/network_input.hpp"
#include "flowcut/picture.hpp"
#include "flowcut/picture_files.hpp"
#include "flowcut/usage.hpp"

namespace flowcut {

int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        bool terminal) {
  std::vector<std::string> rest = args;
  std::optional<console::Lang> lang;
  if (const auto status = console::language_and_info_options(rest, lang, out, err, "flowcut", &usage))
    return *status;
  std::array<console::Option, 2> options{
      {{.name = "--picture", .kind = console::OptionKind::kName, .what = "a file name"},
       {.name = "--frames", .kind = console::OptionKind::kName, .what = "a folder name"}}};
  console::CommandLine line{.options = options, .reads_stdin = "flowcut"};
  const std::string wrong = console::parse_command_line(rest, line);
  if (!wrong.empty()) return console::command_line_error(err, "flowcut", wrong);
  const console::LanguageScope language(console::run_language_of(lang));
  const PictureRequest request{options[0].value, options[1].value};
  const std::string clash = refuse_request(request);
  if (!clash.empty()) return console::command_line_error(err, "flowcut", clash);

  console::Console con(in, out, terminal);
  FlowState net;
  PictureLog log;
  const bool pictures = request.picture || request.frames;
  const int status = console::run_program(con, err, [&] {
    read_network(con, net);
    // The report unit is the console, opened after the input unit's close.
    echo_network(con, net);
    max_flow(con, net, pictures ? static_cast<RunObserver&>(log) : ignore_events());
  });
  // A run that ends before its final report (a refusal, an overflow stop,
  // a run-time error) has no cut to show: it writes no picture.
  if (status != console::kExitCompleted || !log.is_finished()) return status;
  return console::run_after_transcript(err, [&] { write_pictures(request, log, net); });
}

}  // namespace flowcut
