// --help and --version, and the options that name a file.
#include "console/cli.hpp"

#include <utility>

#include "console/errors.hpp"

namespace console {

std::string_view suite_version() { return LPS_VERSION; }

bool handle_info_option(const std::vector<std::string>& args, std::ostream& out, std::string_view program,
                        std::string_view usage) {
  if (args.size() != 1) return false;
  if (args[0] == "--help") {
    out << usage;
  } else if (args[0] == "--version") {
    out << program << ' ' << suite_version() << '\n';
  } else {
    return false;
  }
  // The flush pushes buffered text out now, so a failed write already shows in the stream state
  // when info_option_status tests it.
  out.flush();
  return true;
}

std::string parse_name_options(const std::vector<std::string>& args, std::span<NameOption> options) {
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    const std::size_t eq = a.find('=');
    // Without '=' the find gives npos and substr keeps the whole argument, so both spellings share
    // one lookup. Only the first '=' splits: "--picture=a=b" yields the value "a=b".
    const std::string_view name = std::string_view(a).substr(0, eq);
    NameOption* option = nullptr;
    for (NameOption& o : options) {
      if (o.name == name) option = &o;
    }
    if (option == nullptr) {
      // The comparison takes the whole argument, so "--help=x" is reported as unknown instead.
      if (a == "--help" || a == "--version") return "option '" + a + "' goes alone";
      return "unknown argument '" + a + "'";
    }
    const std::string what = "option '" + std::string(option->name) + "' ";
    // An engaged value is the mark of an option already given, so callers must pass the options
    // with their values unset.
    if (option->value) return what + "is given twice";
    std::string value;
    if (eq != std::string::npos) {
      value = a.substr(eq + 1);
    } else if (k + 1 < args.size() && !args[k + 1].empty() && args[k + 1][0] != '-') {
      // Advancing k consumes the value, which the loop would otherwise examine as an argument of
      // its own.
      value = args[++k];
    } else if (k + 1 < args.size() && args[k + 1].empty()) {
      ++k;  // an empty name, as a missing one
    }
    if (value.empty()) return what + "needs " + std::string(option->kind);
    option->value = std::move(value);
  }
  return {};
}

int command_line_error(std::ostream& err, std::string_view program, std::string_view message) {
  err << program << ": " << message << "\nTry '" << program << " --help'.\n";
  err.flush();
  return kExitCommandLine;
}

int info_option_status(std::ostream& out, std::ostream& err) {
  if (out) return kExitStop;
  err << report_text(RuntimeError{ErrorCode::kWriteFailed, "WRITE", "CON"});
  err.flush();
  return kExitRuntimeError;
}

}  // namespace console
