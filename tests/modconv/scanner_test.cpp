// Line reading and token scanning: number texts, names, separators, the
// messages of bad items, and the model file's records.
#include "modconv/scanner.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "modconv/messages.hpp"
#include "records.hpp"

namespace modconv {
namespace {

using modconv_test::Records;

// Blanks columns 1 to kLastCol + 2 first, so nothing of an earlier line stays behind a shorter
// one. Text index 0 goes to column 1, and text beyond kLastCol is cut. IPOS is left alone, so each
// test sets it itself.
void set_line(Model& m, std::string_view text) {
  for (int k = 1; k <= kLastCol + 2; ++k) m.LINE[k] = ' ';
  for (std::size_t i = 0; i < text.size() && i < static_cast<std::size_t>(kLastCol); ++i)
    m.LINE[i + 1] = text[i];
}

std::string num(const NumText& t) { return std::string(text_of(t)); }

TEST(ModconvGetnum, NumberTexts) {
  // `neg` is the sign the caller has already read. `ipos_after` is the last column of the number,
  // not the one behind it: "2.50" leaves 4.
  struct Case {
    const char* line;
    bool neg;
    const char* value;  // 12 characters
    int ipos_after;
  };
  // The first of the 12 characters is the sign column, and a point is added where the text has
  // none. Ten digits thus fill the field: 1 + 10 + 1. "3.1.4" passes here, as GETNUM does not
  // count the points.
  const Case cases[] = {
      {"7", false, " 7.         ", 1},          {"7", true, "-7.         ", 1},
      {"0012", false, " 0012.      ", 4},       {"2.50", false, " 2.50       ", 4},
      {".", false, " .          ", 1},          {"1234567890", false, " 1234567890.", 10},
      {"1234567.89", true, "-1234567.89 ", 10}, {"3.1.4 X", false, " 3.1.4      ", 5},
      {"12*X", false, " 12.        ", 2},
  };
  for (const Case& c : cases) {
    Model m;
    Records con;
    set_line(m, c.line);
    m.IPOS = 1;
    NumText v;
    GETNUM(m, con, c.neg, v);
    EXPECT_EQ(num(v), c.value) << c.line;
    EXPECT_EQ(m.IPOS, c.ipos_after) << c.line;
    EXPECT_EQ(con.text, "") << c.line;
  }
}

TEST(ModconvGetnum, ParameterReferences) {
  Model m;
  Records con;
  // The parameter tables count from 1, so two definitions fill slots 1 and 2.
  m.NPAR = 2;
  m.PNAMES[1] = field_of<kNameLen>("CAP");
  m.PVALS[1] = field_of<kNumLen>("-40.");
  m.PNAMES[2] = field_of<kNameLen>("CAP");  // a second definition is never found
  m.PVALS[2] = field_of<kNumLen>(" 7.");
  NumText v;
  set_line(m, "@CAP X");
  m.IPOS = 1;
  // The stored value "-40." is negated by `neg`, so the sign column turns blank instead of getting
  // a second minus.
  GETNUM(m, con, true, v);
  EXPECT_EQ(num(v), " 40.        ");
  EXPECT_EQ(m.IPOS, 4);
  // The first call moved IPOS to the "P" in column 4; the second must start at the "@" again.
  m.IPOS = 1;
  GETNUM(m, con, false, v);
  EXPECT_EQ(num(v), "-40.        ");
  EXPECT_EQ(con.text, "");
}

// Each bad item: the records written before the stop. The
// second record of the "rest of the line" messages runs to column 79.
TEST(ModconvScanner, MessagesOfBadItems) {
  // A record of one blank and columns `from` to 79 holding `s`.
  const auto rest = [](const std::string& s, std::size_t from = 1) {
    // Columns `from` to 79 are 80 - from characters. For "1X" from column 1 that is 2 characters
    // and 77 blanks behind the leading blank.
    return " " + s + std::string(80 - from - s.size(), ' ') + "|";
  };
  struct Case {
    std::string line;
    bool name;  // GETNAME, else GETNUM
    std::string records;
  };
  // "@ CAP" shows the line from column 2, since the name is looked for behind the "@". "-5" is
  // refused because GETNUM takes the sign through its flag and reads none from the line.
  const Case cases[] = {
      {"1X", true, "  nome errato: |" + rest("1X")},
      {"x1", true, "  nome errato: |" + rest("x1")},
      {"ABCDEFGHI", true, " nome piu' lungo di 8 caratteri: | ABCDEFGHI|"},
      {"12345678901", false, " numero piu' lungo di 10 caratteri: 12345678901|"},
      {"@ CAP", false, "  nome errato: |" + rest(" CAP", 2)},
      {"@CAP", false, "  ?? nome : CAP      non trovato ???????|"},
      {"X", false, "  ci vuole un numero :  |" + rest("X")},
      {"-5", false, "  ci vuole un numero :  |" + rest("-5")},
  };
  for (const Case& c : cases) {
    Model m;
    Records con;
    set_line(m, c.line);
    m.IPOS = 1;
    Name n;
    NumText v;
    // A try block instead of EXPECT_THROW, because the caught stop is examined too: it carries no
    // text, the message being in the records alone.
    try {
      if (c.name) {
        GETNAME(m, con, n);
      } else {
        GETNUM(m, con, false, v);
      }
      ADD_FAILURE() << "no stop for " << c.line;
    } catch (const console::Stop& s) {
      EXPECT_FALSE(s.text.has_value());
    }
    EXPECT_EQ(con.text, c.records) << c.line;
  }
}

TEST(ModconvScanner, RestOfLineRecordsRunToColumn79) {
  Model m;
  Records con;
  set_line(m, "A = ;B");
  // Column 5 holds the ";", which begins no name.
  m.IPOS = 5;
  Name n;
  EXPECT_THROW(GETNAME(m, con, n), console::Stop);
  // ";B" and 73 blanks make the 75 characters of columns 5 to 79.
  EXPECT_EQ(con.text, "  nome errato: | ;B" + std::string(73, ' ') + "|");
}

TEST(ModconvScanner, ItemsEndingInColumn78AreReadThoseReachingColumn79AreNot) {
  for (const bool name : {true, false}) {
    const std::string item = name ? "ABCD" : "1234";
    Model m;
    Records con;
    set_line(m, std::string(74, ' ') + item);  // columns 75..78
    m.IPOS = 75;
    Name n;
    NumText v;
    if (name) {
      GETNAME(m, con, n);
    } else {
      GETNUM(m, con, false, v);
    }
    // An item may end in column 78, and IPOS then stays on its last character.
    EXPECT_EQ(m.IPOS, 78);
    set_line(m, std::string(75, ' ') + item);  // columns 76..79
    m.IPOS = 76;
    if (name) {
      EXPECT_THROW(GETNAME(m, con, n), console::Stop);
      // The record stands alone because the first, accepted call wrote nothing to the same sink.
      EXPECT_EQ(con.text, "  nome troppo lungo: | ABCD|");
    } else {
      EXPECT_THROW(GETNUM(m, con, false, v), console::Stop);
      EXPECT_EQ(con.text, " numero fuori campo: | 1234|");
    }
  }
}

TEST(ModconvGetnum, NumberLongerThan24CharactersShowsTheRestOnRecordsOfItsOwn) {
  Model m;
  Records con;
  const std::string digits = std::string(30, '1') + std::string(30, '2');
  set_line(m, digits);
  m.IPOS = 1;
  NumText v;
  EXPECT_THROW(GETNUM(m, con, false, v), console::Stop);
  // The 60 digits are split 24 + 24 + 12; the first piece shares the record of the message, and
  // each further one follows a blank.
  EXPECT_EQ(con.text, " numero piu' lungo di 10 caratteri: " + digits.substr(0, 24) + "| " +
                          digits.substr(24, 24) + "| " + digits.substr(48) + "|");
}

TEST(ModconvGetname, Names) {
  struct Case {
    const char* line;
    const char* name;
    int ipos_after;
  };
  // A name ends before the first character that cannot belong to it, here ".", "*", "+" or a tab,
  // and is padded with blanks to 8. IPOS stays on its last character.
  const Case cases[] = {
      {"X_1", "X_1     ", 3},  {"A1B2C3D4", "A1B2C3D4", 8}, {"X1..", "X1      ", 2},
      {"X2*Y", "X2      ", 2}, {"A+B", "A       ", 1},      {"Z\t", "Z       ", 1},
  };
  for (const Case& c : cases) {
    Model m;
    Records con;
    set_line(m, c.line);
    m.IPOS = 1;
    Name n;
    GETNAME(m, con, n);
    EXPECT_EQ(std::string(text_of(n)), c.name) << c.line;
    EXPECT_EQ(m.IPOS, c.ipos_after) << c.line;
  }
}

TEST(ModconvSkipsep, SeparatorsAndNotes) {
  struct Case {
    const char* line;
    int from;
    int to;
  };
  // The search begins behind `from`, so 0 starts at column 1. In " , ,X" it passes two blanks and
  // two commas and stops at 5. A tab is no separator, and 80 means that nothing significant is
  // left.
  const Case cases[] = {
      {" , ,X", 0, 5}, {"X ! note Y", 1, 80}, {"X", 1, 80}, {"X\tY", 1, 2}, {"!", 0, 80}, {"A*B", 1, 2},
  };
  for (const Case& c : cases) {
    Model m;
    set_line(m, c.line);
    m.IPOS = c.from;
    SKIPSEP(m);
    EXPECT_EQ(m.IPOS, c.to) << c.line;
  }
  Model m;
  m.IPOS = 87;  // past the end after the binary keyword's step
  SKIPSEP(m);
  EXPECT_EQ(m.IPOS, 80);
}

// READLINE over a model file on disk: the records it finds and where.
TEST(ModconvReadline, ModelFileRecords) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "modconv_readline_test.lp";
  {
    std::ofstream f(path, std::ios::binary);
    // Binary mode keeps each CR and LF as written. The record with the NUL is built with an
    // explicit length, because a plain literal would end at the NUL.
    f << "* comment\r\n"
      << "\r\n"
      << " , ,\n"
      << "  ! note only\n"
      << " * not a comment\r\n"
      << "A\r\r\n"
      << std::string(78, ' ') << "B\r\n"
      << std::string(79, ' ') << "C\n"
      << std::string("\0D", 2) << "\n"
      << "LAST";
  }
  std::istringstream in;
  std::ostringstream out;
  console::Console con(in, out, false);
  const std::vector<std::string> args = {path.string()};
  FileBinder binder(args, con);
  ModelFile unit(binder, con);
  Model m;
  // One call passes over the first four records: the comment, the empty line, the separators and
  // the note. A "*" makes a comment in column 1 but not in column 2, where this call stops.
  READLINE(m, unit);
  EXPECT_EQ(m.IPOS, 2);
  EXPECT_EQ(m.LINE[2], '*');
  READLINE(m, unit);
  EXPECT_EQ(m.IPOS, 1);
  EXPECT_EQ(m.LINE[2], '\r');  // only the CR in front of the LF is dropped
  EXPECT_EQ(m.LINE[3], ' ');
  READLINE(m, unit);
  EXPECT_EQ(m.IPOS, 79);
  // "C" stands in column 80: the line holds nothing significant.
  READLINE(m, unit);
  EXPECT_EQ(m.IPOS, 1);
  EXPECT_EQ(m.LINE[1], '\0');
  EXPECT_EQ(m.LINE[2], 'D');
  READLINE(m, unit);
  // The last record has no line end and is still delivered; the end of file is reported by the
  // read after it.
  EXPECT_EQ(std::string(m.LINE.data() + 1, 5), "LAST ");
  try {
    READLINE(m, unit);
    ADD_FAILURE() << "no end of file";
  } catch (const console::RuntimeError& e) {
    EXPECT_EQ(e.code, console::ErrorCode::kEndOfFile);
    EXPECT_EQ(e.statement, "READ");
    EXPECT_EQ(e.unit_name, path.string());
  }
  // The file name came from the arguments, so nothing was asked on the console.
  EXPECT_EQ(out.str(), "");
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace modconv
