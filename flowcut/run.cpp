// flowcut: placeholder run until the program is built.
#include "flowcut/run.hpp"

#include "console/console.hpp"

namespace flowcut {

int run(const std::vector<std::string>& /*args*/, std::istream& in, std::ostream& out, std::ostream& err,
        bool terminal) {
  console::Console con(in, out, terminal);
  return console::run_program(con, err, [] { console::stop(); });
}

}  // namespace flowcut
