// The terminal case: standard input and standard output are one terminal.
// The screen holds what the program writes and what the terminal echoes.
#include <gtest/gtest.h>

#include "harness/pty_session.hpp"

namespace {

std::string visible(const std::string& s) {
  std::string v;
  for (char c : s) {
    if (c == '\r')
      v += "<CR>";
    else if (c == '\n')
      v += "<LF>\n";
    else
      v += c;
  }
  return v;
}

TEST(Terminal, ConsoleDialogue) {
  testing_pty::PtySession s(PROBE_PATH, {});
  // The answer goes on a fresh line below a plain prompt ...
  ASSERT_TRUE(s.wait_for("numero di variabili =\r\n")) << visible(s.screen());
  s.type("3\r");
  // ... and on the prompt's own line after a continue mark.
  ASSERT_TRUE(s.wait_for("UNIT 23? ")) << visible(s.screen());
  s.type("model.lp\r");
  ASSERT_TRUE(s.wait_for("name = model.lp\r\n")) << visible(s.screen());
  s.type("x\r");
  EXPECT_EQ(s.finish(), 1);
  EXPECT_EQ(visible(s.screen()),
            visible("numero di variabili =\r\n3\nUNIT 23? model.lp\nn =          3 name = model.lp\r\nx\n"
                    "\r\nrun-time error F6101: READ(CON)\r\n- invalid INTEGER\r\n"));
}

}  // namespace
