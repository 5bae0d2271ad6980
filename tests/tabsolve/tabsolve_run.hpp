// Test helper shared by the peer checks: a whole tabsolve dialogue run in
// the process, and its outcome told from the console's last line.
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "console/cli.hpp"
#include "console/console.hpp"
#include "tabsolve/driver.hpp"
#include "tabsolve/run_state.hpp"

namespace tabsolve_test {

enum class Outcome { kOptimal, kInfeasible, kUnbounded, kIntegerFound, kNoInteger, kOther };

inline const char* name(Outcome o) {
  switch (o) {
    case Outcome::kOptimal: return "optimal";
    case Outcome::kInfeasible: return "infeasible";
    case Outcome::kUnbounded: return "unbounded";
    case Outcome::kIntegerFound: return "integer solution found";
    case Outcome::kNoInteger: return "no integer solution";
    case Outcome::kOther: return "other";
  }
  return "?";
}

struct TabsolveRun {
  Outcome outcome = Outcome::kOther;
  std::string last_line;  // the console's last line, or the report after a run-time error
  std::string console;    // standard output
  std::unique_ptr<tabsolve::Tabsolve> S = std::make_unique<tabsolve::Tabsolve>();
};

// Runs the dialogue whose answers are `answers` and tells its outcome.
inline TabsolveRun run_tabsolve(const std::string& answers) {
  TabsolveRun r;
  std::istringstream in(answers);
  std::ostringstream out;
  std::ostringstream err;
  console::Console con(in, out, false);
  const int status = console::run_program(con, err, [&] { tabsolve::drive(con, *r.S); });
  const std::string& text = r.console = out.str();
  const std::size_t end = text.size() >= 2 ? text.size() - 2 : 0;
  std::size_t start = text.rfind("\r\n", end > 0 ? end - 1 : 0);
  start = start == std::string::npos ? 0 : start + 2;
  r.last_line = text.substr(start, end - start);
  if (status != console::kExitCompleted) {
    r.last_line = err.str();
  } else if (r.last_line == "DONE") {
    r.outcome = r.S->ZSTAR <= -r.S->PRECISION.RINF ? Outcome::kUnbounded : Outcome::kOptimal;
  } else if (r.last_line == "   THE PROBLEM IS INFEASIBLE     ") {
    r.outcome = Outcome::kInfeasible;
  } else if (r.last_line == "Stop - Program terminated.") {
    if (text.find("\r\n INTEGER SOLUTION FOUND \r\nStop") != std::string::npos) {
      r.outcome = Outcome::kIntegerFound;
    } else if (text.find("\r\n  THE PROBLEM IS INFEASIBLE\r\nStop") != std::string::npos) {
      r.outcome = Outcome::kInfeasible;
    }
  } else if (r.last_line == "NO INTEGER SOLUTION EXISTS") {
    r.outcome = Outcome::kNoInteger;
  }
  return r;
}

}  // namespace tabsolve_test
