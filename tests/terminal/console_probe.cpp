// A small dialogue on the console, used to watch the terminal behaviour.
#include "console/console.hpp"
#include "console/std_streams.hpp"

namespace {

int probe(const std::vector<std::string>& /*args*/, std::istream& in, std::ostream& out, std::ostream& err,
          bool terminal) {
  console::Console con(in, out, terminal);
  return console::run_program(con, err, [&] {
    console::FreeRecord(con).text("numero di variabili =").end();
    std::int32_t n = 0;
    con.read_values(n);
    // The true argument leaves the record's line open, so the name is typed right after the
    // question mark.
    con.record(" UNIT 23? ", true);
    const std::string name = con.read_line();
    console::FreeRecord(con).text("n =").integer(n).text(" name = ").text(name).end();
    // Reads again without a prompt; an answer such as x ends the run here with error F6101 and
    // status 1, before DONE.
    con.read_values(n);
    console::stop("DONE");
  });
}

}  // namespace

int main(int argc, char** argv) { return console::main_with_std_streams(argc, argv, &probe); }
