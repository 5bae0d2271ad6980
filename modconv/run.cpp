// modconv: one run on the given streams: the console, the two file units
// and the model tables.
#include "modconv/run.hpp"

#include <memory>

#include "console/cli.hpp"
#include "console/console.hpp"
#include "console/lang.hpp"
#include "modconv/driver.hpp"
#include "modconv/tables.hpp"
#include "modconv/units.hpp"
#include "modconv/usage.hpp"

namespace modconv {

int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        bool terminal) {
  // Only a lone "--help" or "--version" (with --lang or without) is an
  // option; beside another argument it is a file name like any other.
  std::vector<std::string> rest = args;
  std::optional<console::Lang> lang;
  if (const auto status = console::language_and_info_options(rest, lang, out, err, "modconv", &usage))
    return *status;
  const console::LanguageScope language(console::run_language_of(lang));
  console::Console con(in, out, terminal);
  FileBinder binder(rest, con);
  ModelFile model_file(binder, con);
  MpsFile mps_file(binder, con, model_file);
  const auto model = std::make_unique<Model>();
  return console::run_program(con, err, [&] { convert(*model, con, model_file, mps_file); });
}

}  // namespace modconv
