// --help and --version.
#include "console/cli.hpp"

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
  out.flush();
  return true;
}

int info_option_status(std::ostream& out, std::ostream& err) {
  if (out) return kExitStop;
  err << report_text(RuntimeError{ErrorCode::kWriteFailed, "WRITE", "CON"});
  err.flush();
  return kExitRuntimeError;
}

}  // namespace console
