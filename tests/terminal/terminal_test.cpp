// The terminal case: standard input and standard output are one terminal.
// The screen holds what the program writes and what the terminal echoes.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "harness/pty_session.hpp"
#include "temp_dir.hpp"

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

// tabsolve at a terminal: each prompt's line is ended before the answer is
// typed, the typed answers are echoed, and the run goes on where the echo
// left the cursor.
TEST(Terminal, TabsolveDialogue) {
  testing_pty::PtySession s(TABSOLVE_PATH, {});
  const std::pair<const char*, const char*> steps[] = {
      {"numero di variabili =\r\n", "1\r"},
      {"numero di vincoli   =\r\n", "1\r"},
      {" coeff. funzione obiettivo (MIN) =\r\n", "1\r"},
      {"..equazione n.           1 : coeff., termine noto =\r\n", "1 2\r"},
      {" === algoritmo Primale (=1) o Duale (=0) ?\r\n", "1\r"},
      {"     indice variabile in base sulla riga n.     1\r\n", "1\r"},
      {" applico GOMORY (S/N) ?\r\n", "N\r"},
  };
  for (const auto& [prompt, answer] : steps) {
    ASSERT_TRUE(s.wait_for(prompt)) << visible(s.screen());
    s.type(answer);
  }
  EXPECT_EQ(s.finish(), 0);
  const std::string sep = "  +" + std::string(75, '-');
  EXPECT_EQ(visible(s.screen()),
            visible("numero di variabili =\r\n1\n"
                    "numero di vincoli   =\r\n1\n"
                    " coeff. funzione obiettivo (MIN) =\r\n1\n"
                    "..equazione n.           1 : coeff., termine noto =\r\n1 2\n"
                    " === algoritmo Primale (=1) o Duale (=0) ?\r\n1\n"
                    " === inserisci la base iniziale (batti 0 se FASE 1)\r\n"
                    "     indice variabile in base sulla riga n.     1\r\n1\n"
                    "\r\n          1\r\n          1\r\n"
                    "\r\n  1.000\r\n"
                    "\r\n\r\n  1.000  2.000\r\n"
                    "\r\n          1\r\n"
                    "\r\n          1\r\n          0"
                    "\r\n\r\nPHASE II "
                    "\r\n" +
                    sep + "\r\n-z|   -2   |   0    \r\n" + sep + "\r\nx1|    2   |   1    \r\n" + sep +
                    "\r\n"
                    "\r\n applico GOMORY (S/N) ?\r\nN\n"
                    "DONE\r\n"));
}

// Ctrl-C in the middle of a dialogue that writes both documents: the run
// ends by the interrupt, as a shell expects, and leaves neither hidden file
// beside the documents; an old document stays as it was.
TEST(Terminal, CtrlCLeavesNoHiddenFile) {
  namespace fs = std::filesystem;
  const lps_test::TempDir tmp("terminal_ctrl_c");
  const fs::path& dir = tmp.path();
  std::ofstream(dir / "run.html", std::ios::binary) << "OLD\n";
  auto entries = [&] { return std::distance(fs::directory_iterator(dir), fs::directory_iterator()); };
  {
    testing_pty::PtySession s(TABSOLVE_PATH,
                              {"--html", (dir / "run.html").string(), "--latex", (dir / "run.tex").string()});
    ASSERT_TRUE(s.wait_for("numero di variabili =\r\n")) << visible(s.screen());
    EXPECT_EQ(entries(), 3) << "the old document and the two hidden files";
    s.type("\x03");
    EXPECT_EQ(s.finish(), -1);
    EXPECT_EQ(s.ending_signal(), SIGINT);
  }
  EXPECT_EQ(entries(), 1);
  std::ifstream old(dir / "run.html", std::ios::binary);
  std::ostringstream bytes;
  bytes << old.rdbuf();
  EXPECT_EQ(bytes.str(), "OLD\n");
}

}  // namespace
