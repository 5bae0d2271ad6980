// Whole runs: the caret line of syntax errors, the prompt and the model on a
// terminal, and inputs of any bytes, which must end in a stop or a report.
#include "modconv/run.hpp"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "convert_util.hpp"

namespace {

using modconv_test::console_lines;
using modconv_test::convert;

const std::string kHead = "$ T\n$VARIABLES\nX Y\n$EQUATIONS\n";
const std::string kHeadLines =
    " LP convert: -->  T                               \r\n ---> $VARIABLES\r\n"
    " ----------------> $EQUATIONS\r\n";

TEST(ModconvSyntaxError, CaretUnderTheOffendingCharacter) {
  struct Case {
    const char* row;
    int column;
  };
  const Case cases[] = {
      {"R7.. X Y =E= 1", 8},           // a variable without a sign
      {"R8.. 2 3 X =E= 1", 8},         // a coefficient after a coefficient
      {"R9.. - - X =E= 1", 8},         // a sign after a sign
      {"R10.. X ( Y =E= 1", 9},        // a character that begins no item
      {"R11.. X + Y $ =E= 1", 13},     // a "$" inside the terms
      {"R12.. X\t+ Y =E= 1", 8},       // "X\t" is a name and a tab; the tab begins no item
      {"R13.. X =L= 1 =G= 0 + X", 0},  // accepted: "+" begins the next row ...
  };
  for (const Case& c : cases) {
    const auto o = convert(kHead + c.row + "\n$END\n");
    EXPECT_EQ(o.status, 0);
    EXPECT_FALSE(o.mps.has_value()) << c.row;
    if (c.column == 0) {
      // ... which is no name.
      EXPECT_NE(o.out.find(" nome errato: \r\n+ X"), std::string::npos) << o.out;
      continue;
    }
    std::string name(c.row, std::string_view(c.row).find('.'));
    name.resize(8, ' ');
    std::string line(c.row);
    line.resize(79, ' ');
    std::string caret(79, ' ');
    caret[static_cast<std::size_t>(c.column) - 1] = '^';
    EXPECT_EQ(o.out, kHeadLines + " SYNTAX ERROR nel vincolo:  " + name + "\r\n\r\n" + line + "\r\n" + caret +
                         "\r\nStop - Program terminated.\r\n")
        << c.row;
  }
}

// On a terminal the prompt's answer is typed on the prompt's line, and each
// read of the model puts the cursor on a fresh line first.
TEST(ModconvTerminal, PromptAndModelReads) {
  std::istringstream in("\nCON\n$ T\n$VARIABLES\nX\n$EQUATIONS\nR.. X =L= 1\n$END\nCON\n");
  std::ostringstream out;
  std::ostringstream err;
  const int status = modconv::run({}, in, out, err, true);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(err.str(), "");
  const std::string prompt = "File name missing or blank - please enter file name\r\nUNIT 23? ";
  EXPECT_EQ(out.str(),
            prompt + prompt +  // an empty answer asks again
                " LP convert: -->  T                               \r\n"
                " ---> $VARIABLES\r\n"
                " ----------------> $EQUATIONS\r\n"
                "File name missing or blank - please enter file name\r\nUNIT 24? "
                // The MPS records on the console, with line control.
                "AME          T                               \r\n"
                "OWS    \r\n"
                " L R       \r\n"
                "OLUMNS \r\n"
                "   X         R          1.         \r\n"
                "HS     \r\n"
                "   RHS       R          1.         \r\n"
                "NDATA  \r\n"
                "Stop - Program terminated.\r\n");
}

// The messages of the range rows that fixed MPS cannot state.
TEST(ModconvRangeRows, RefusedWithoutAnMpsFile) {
  struct Case {
    const char* rows;
    const char* second_record;
  };
  const Case cases[] = {
      {"R.. X =L= 2 =G= 5", " limite inferiore maggiore del limite superiore"},
      {"R.. X =G= 5 =L= -2", " limite inferiore maggiore del limite superiore"},
      {"R.. X =L= 3.1.4 =G= 1", " numero errato:   3.1.4      "},
      {"R.. X =G= 1..2 =L= 7", " numero errato:   1..2       "},
      {"R.. X =L= . =G= 1", " numero errato:   .          "},
  };
  for (const Case& c : cases) {
    const auto o = convert(kHead + c.rows + "\n$END\n");
    EXPECT_EQ(o.status, 0);
    EXPECT_FALSE(o.mps.has_value());
    EXPECT_EQ(o.out, kHeadLines + " errore nel vincolo doppio:  R       \r\n" + c.second_record +
                         "\r\nStop - Program terminated.\r\n")
        << c.rows;
  }
  // A third relation may set the limits right again; equal texts are an
  // "=E=" row and are not read as numbers.
  for (const char* rows : {"R.. X =L= 2 =G= 5 =L= 8", "R.. X =L= 3.1.4 =G= 3.1.4", "R.. X =L= 5. =G= 5.0"}) {
    const auto o = convert(kHead + rows + "\n$END\n");
    EXPECT_TRUE(o.mps.has_value()) << rows << o.out;
  }
}

TEST(ModconvLeftToTheImplementer, ParameterDefinedByItselfIsUndefined) {
  const auto o = convert("$ T\n$PARAMETERS\n@A = 5\n@B = @B\n");
  EXPECT_EQ(o.out, console_lines({"  LP convert: -->  T                               ",
                                  "  ?? nome : B        non trovato ???????"}));
  // With an earlier definition of the name, the reference finds that one.
  const auto p =
      convert("$ T\n$PARAMETERS\n@A = 5\n@A = -@A\n$VARIABLES\nX\n$EQUATIONS\nR.. @A X =L= @A\n$END\n");
  ASSERT_TRUE(p.mps.has_value());
  EXPECT_NE(p.mps->find("    X         R          5.         \r\n"), std::string::npos);
  EXPECT_NE(p.mps->find("    RHS       R          5.         \r\n"), std::string::npos);
}

// Models of any bytes: every run ends in a stop (status 0) or a run-time
// error report (status 1), and only a run that reaches the end writes a file.
TEST(ModconvRobustness, MutatedModelsEndCleanly) {
  const std::string base =
      "$ EXAMPLE MODEL\n$PARAMETERS\n@CAP = 40\n$VARIABLES\nX1, X2 X3\n$VARIABLES BINARY\nY\n$EQUATIONS\n"
      "COST.. 3 X1 + 2.5*X2 - X3 + 10 Y =N=\nCAP1.. X1 + X2 =L= @CAP\nMIX..  X1 - 2 X2\n       + X3 =G= 0\n"
      "RNG..  X2 + X3 =L= 20 =G= 5\nLNK..  X1 - @CAP Y =L= 0\n$BOUNDS\nX1 =L= 30\nX3 =N=\n$END\n";
  const std::string alphabet = "$@=.,!*+-_ \n\tXYZABCEGLNFB0123456789xy\r\x80\xff";
  std::mt19937 rng(11U);
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  int written = 0;
  for (int round = 0; round < 1500; ++round) {
    std::string model = base;
    const std::size_t edits = 1 + pick(6);
    for (std::size_t e = 0; e < edits; ++e) {
      const std::size_t at = pick(model.size() + 1);
      switch (pick(5)) {
        case 0: model.insert(at, 1, alphabet[pick(alphabet.size())]); break;
        case 1:
          if (at < model.size()) model.erase(at, 1);
          break;
        case 2:
          if (at < model.size()) model[at] = alphabet[pick(alphabet.size())];
          break;
        case 3: model.insert(at, std::string(pick(120), alphabet[pick(alphabet.size())])); break;
        default: model.resize(at); break;
      }
    }
    const auto o = convert(model);
    ASSERT_TRUE(o.status == 0 || o.status == 1) << model;
    if (o.status == 1) {
      EXPECT_FALSE(o.mps.has_value());
      EXPECT_NE(o.err.find("run-time error F6501: READ(CON)"), std::string::npos) << model;
    } else {
      EXPECT_EQ(o.err, "");
      ASSERT_GE(o.out.size(), 28U);
      EXPECT_EQ(o.out.substr(o.out.size() - 28), "Stop - Program terminated.\r\n");
      if (o.mps) {
        ++written;
        EXPECT_EQ(o.mps->substr(0, 4), "NAME");
        EXPECT_EQ(o.mps->substr(o.mps->size() - 10), "ENDATA  \r\n");
      }
    }
  }
  EXPECT_GT(written, 100);  // the mutations leave many models whole
}

}  // namespace
