// --help and --version, and the option table of every program.
#include "console/cli.hpp"

#include <utility>

#include "console/errors.hpp"

namespace console {

// Turns a program's arguments into either an immediate answer or a filled CommandLine.
// handle_info_option answers a lone --help or --version, after which info_option_status derives
// the exit status from the stream's state. For other command lines, parse_command_line records its
// findings in the caller's option rows and operand and returns a message, empty on success, in the
// form command_line_error prints.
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
  // Flushing now brings a failed write to light before info_option_status tests the stream.
  out.flush();
  return true;
}

namespace {

// The pointer leads into the caller's own table, so what the parser sets through it reaches the
// caller; null when no row matches.
Option* find_option(std::span<Option> options, std::string_view name) {
  for (Option& o : options) {
    if (o.name == name || (!o.alias.empty() && o.alias == name)) return &o;
  }
  return nullptr;
}

std::string quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

}  // namespace

// Nothing in `line` is reset first, and a refusal leaves the arguments already taken in place, so
// each parse needs a fresh table.
std::string parse_command_line(const std::vector<std::string>& args, CommandLine& line) {
  const Option* choice = nullptr;
  std::string choice_word;  // as typed, for the message
  bool options_ended = false;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    // A lone "-" and an empty argument count as operands, as does "-x" once "--" has been seen.
    if (options_ended || a.size() <= 1 || a[0] != '-') {
      if (line.operand.empty()) {
        std::string message = "unknown argument " + quoted(a);
        if (!line.reads_stdin.empty() && !a.empty() && a != "-") {
          const std::string program(line.reads_stdin);
          message += " (" + program + " reads standard input: " + program + " < " + a + ")";
        }
        return message;
      }
      if (line.operand_value)
        return "a second " + std::string(line.operand) + " " + quoted(a) + " (one only, " +
               quoted(*line.operand_value) + " already)";
      line.operand_value = a;
      continue;
    }
    if (a == "--" && !line.operand.empty()) {
      options_ended = true;
      continue;
    }
    // "--name=VALUE" is a name option's; every other option is spelled whole.
    const std::size_t eq = a.find('=');
    // The whole spelling is tried first, then the part before the first "=": "--legend=a=b" gives
    // --legend the value "a=b".
    Option* o = find_option(line.options, a);
    const bool inline_value = o == nullptr && eq != std::string::npos;
    if (inline_value) {
      o = find_option(line.options, std::string_view(a).substr(0, eq));
      // A flag or choice takes no value, so "--dual=1" ends as an unknown argument.
      if (o != nullptr && o->kind != OptionKind::kName) o = nullptr;
    }
    if (o == nullptr) {
      if (a == "--help" || a == "--version") return "option " + quoted(a) + " goes alone";
      return "unknown argument " + quoted(a);
    }
    switch (o->kind) {
      case OptionKind::kFlag: break;
      case OptionKind::kChoice:
        // Rows are compared, not spellings: repeating a choice, or giving its alias too, is
        // accepted.
        if (choice != nullptr && choice != o)
          return "options " + quoted(choice_word) + " and " + quoted(a) + " name two formats";
        choice = o;
        choice_word = a;
        break;
      case OptionKind::kName: {
        const std::string what = "option " + quoted(o->name) + " ";
        if (o->given) return what + "is given twice";
        std::string value;
        if (inline_value) {
          value = a.substr(eq + 1);
        } else if (k + 1 < args.size() && !args[k + 1].empty() && args[k + 1][0] != '-') {
          value = args[++k];
        } else if (k + 1 < args.size() && args[k + 1].empty()) {
          ++k;  // an empty name, as a missing one
        }
        if (value.empty()) return what + "needs " + std::string(o->what);
        o->value = std::move(value);
        break;
      }
    }
    o->given = true;
  }
  // An empty operand is stored above but refused here as missing.
  if (!line.operand.empty() && (!line.operand_value || line.operand_value->empty()))
    return "no " + std::string(line.operand) + " named";
  return {};
}

int command_line_error(std::ostream& err, std::string_view program, std::string_view message) {
  err << program << ": " << message << "\nTry '" << program << " --help'.\n";
  err.flush();
  return kExitCommandLine;
}

int info_option_status(std::ostream& out, std::ostream& err) {
  if (out) return kExitCompleted;
  err << report_text(RuntimeError{ErrorCode::kWriteFailed, "WRITE", "CON"});
  err.flush();
  return kExitError;
}

}  // namespace console
