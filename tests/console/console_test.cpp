// The console's bytes: line control, the continue mark, reads from a
// terminal and from redirected streams, free-format records, the stop and
// the run-time error report.
#include "console/console.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Run {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  int status = -1;
};

// Runs `body` as a program on a console over `input`.
template <typename F>
Run run(const std::string& input, bool terminal, F body) {
  Run r;
  r.in.str(input);
  console::Console con(r.in, r.out, terminal);
  r.status = console::run_program(con, r.err, [&] { body(con); });
  return r;
}

// A body that returns without a stop ends the run with the console closed and
// no stop text.
TEST(Console, LineControl) {
  auto r = run("", false, [](console::Console& c) {
    c.record(" first");   // no line open: nothing in front
    c.record(" second");  // CR LF in front
    c.record("0third");   // an empty line in front
    c.record("1page");
    c.record("+over");
    c.record("xplain");  // any other character acts as a blank
    c.record("");        // the empty record is one blank
    c.close_unit();
    c.record("0after close");
  });
  EXPECT_EQ(r.out.str(),
            "first\r\nsecond\r\n\r\nthird\r\n\f\b \rpage\rover\r\nplain\r\n\r\n\r\nafter close\r\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err.str(), "");
}

// A record built in the caller's buffer, after the room the sink may use;
// the room holds bytes that must never show.
void in_place(console::RecordSink& sink, std::string_view rec, bool continue_mark = false) {
  std::string buf(console::RecordSink::kHeadroom, '#');
  buf += rec;
  sink.record_in_place(buf.data(), rec.size(), continue_mark);
}

TEST(Console, RecordsInPlaceGiveTheSameBytes) {
  const auto records = [](console::Console& c, bool use_in_place) {
    const auto put = [&](std::string_view rec, bool mark = false) {
      if (use_in_place) {
        in_place(c, rec, mark);
      } else {
        c.record(rec, mark);
      }
    };
    put("0first");  // no line open
    put(" second");
    put("0third");
    put("1page");
    put("+over");
    put("xplain");
    put("");
    put(" -z| ", true);  // continue marks: the first character shows
    put("  1/2  ", true);
    put("0|");
    c.close_unit();
    put("0after close");
    put("1page again");
  };
  const auto plain = run("", false, [&](console::Console& c) { records(c, false); });
  const auto placed = run("", false, [&](console::Console& c) { records(c, true); });
  EXPECT_EQ(placed.out.str(), plain.out.str());
  EXPECT_EQ(plain.out.str(),
            "\r\nfirst\r\nsecond\r\n\r\nthird\r\n\f\b \rpage\rover\r\nplain\r\n\r\n-z|   1/2  0|\r\n"
            "\r\nafter close\r\n\f\b \rpage again\r\n");
  // A disk file's records take the same path as record().
  console::DiskRecords disk;
  in_place(disk, " line");
  EXPECT_EQ(disk.bytes(), " line\r\n");
}

// Records built one after the other, as record() would write them, for
// every control character of each, empty records among them, and after an
// open line or a continue mark.
TEST(Console, RunsOfRecordsInPlaceGiveTheSameBytes) {
  const std::vector<std::string> kinds = {" ", "0", "+", "1", "x", ""};
  const auto check = [](const std::vector<std::string>& recs, int before) {
    const auto start = [&](console::Console& c) {
      if (before == 1) c.record(" open");
      if (before == 2) c.record(" mark", true);
    };
    const auto plain = run("", false, [&](console::Console& c) {
      start(c);
      for (const auto& r : recs) c.record(r);
      c.record(" after");
    });
    const auto placed = run("", false, [&](console::Console& c) {
      start(c);
      std::string buf(console::RecordSink::kHeadroom, '#');
      std::vector<std::size_t> lengths;
      for (const auto& r : recs) {
        buf += r + "#";
        lengths.push_back(r.size());
      }
      c.records_in_place(buf.data(), lengths);
      c.record(" after");
    });
    std::string shown;
    for (const auto& r : recs) shown += "[" + r + "]";
    EXPECT_EQ(placed.out.str(), plain.out.str()) << shown << " " << before;
  };
  for (int before = 0; before < 3; ++before) {
    check({}, before);
    for (const auto& c1 : kinds) {
      for (const auto& c2 : kinds) {
        check({c1 + (c1.empty() ? "" : "first"), c2 + (c2.empty() ? "" : "second")}, before);
        check({" one", c1 + (c1.empty() ? "" : "two"), " three", c2 + (c2.empty() ? "" : "four")}, before);
      }
    }
  }
}

TEST(Console, ContinueMarkShowsTheFirstCharacter) {
  auto r = run("", false, [](console::Console& c) {
    c.record(" -z| ", true);
    c.record("  1/2  ", true);
    c.record("|", true);
    c.record(" ");
    c.record(" next");
    console::stop("DONE");
  });
  EXPECT_EQ(r.out.str(), "-z|   1/2  | \r\nnext\r\nDONE\r\n");
}

TEST(Console, ReadFromRedirectedStreamsWritesNothing) {
  auto r = run("4\n", false, [](console::Console& c) {
    c.record(" UNIT 23? ", true);
    std::int32_t n = 0;
    c.read_values(n);
    c.record(" x");  // the continue mark no longer applies; the line is still open
    EXPECT_EQ(n, 4);
  });
  EXPECT_EQ(r.out.str(), "UNIT 23? \r\nx\r\n");
}

TEST(Console, ReadFromTerminal) {
  auto r = run("4\n5\n", true, [](console::Console& c) {
    c.record(" prompt");
    std::int32_t n = 0;
    c.read_values(n);  // CR LF first: the answer goes on a fresh line
    c.record(" on prompt line? ", true);
    c.read_values(n);  // after a continue mark the answer stays on the prompt's line
    c.record(" done");
  });
  EXPECT_EQ(r.out.str(), "prompt\r\non prompt line? done\r\n");
}

TEST(Console, FreeFormatRecords) {
  auto r = run("", false, [](console::Console& c) {
    console::FreeRecord(c).text("..equazione n. ").integer(1).text(" : coeff., termine noto =").end();
    console::FreeRecord(c).integer(3).integer(-4).real(3.5).real(0.5).end();
    console::FreeRecord(c).end();
    console::FreeRecord(c).text("iter").integer(2).text(" n. totale archi inversi= ").integer(0).end();
  });
  EXPECT_EQ(r.out.str(),
            "..equazione n.           1 : coeff., termine noto =\r\n"
            "          3          -4        3.500000000000000   5.000000000000000E-001\r\n"
            "\r\n"
            "iter          2 n. totale archi inversi=           0\r\n");
}

TEST(Console, FreeFormatWrapsAt79) {
  auto r = run("", false, [](console::Console& c) {
    // 7 integers take 11 + 6*12 = 83 > 79: the 7th starts a new record as its first item.
    console::FreeRecord f(c);
    for (int i = 1; i <= 7; ++i) f.integer(i);
    f.end();
    // A text item that does not fit is cut and continues on the next record.
    console::FreeRecord(c).text(std::string(70, 'a')).text(std::string(20, 'b')).end();
  });
  std::string expected;
  for (int i = 1; i <= 6; ++i) expected += (i == 1 ? "          " : "           ") + std::to_string(i);
  expected += "\r\n          7\r\n";
  expected += std::string(70, 'a') + std::string(9, 'b') + "\r\n" + std::string(11, 'b') + "\r\n";
  EXPECT_EQ(r.out.str(), expected);
}

TEST(Console, RuntimeErrorReport) {
  auto r = run("x\n", false, [](console::Console& c) {
    c.record(" numero di variabili =");
    std::int32_t n = 0;
    c.read_values(n);
  });
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.str(), "\r\nrun-time error F6101: READ(CON)\r\n- invalid INTEGER\r\n");
  EXPECT_EQ(r.out.str(), "numero di variabili =\r\n");  // the open line closed at exit
}

TEST(Console, StopWithoutOpenLine) {
  auto r = run("", false, [](console::Console&) { console::stop("primale o duale ???"); });
  EXPECT_EQ(r.out.str(), "primale o duale ???\r\n");
}

TEST(Console, ConsoleNames) {
  for (const char* n : {"CON", "con", "Con.txt", "CON.", "CON  "})
    EXPECT_TRUE(console::is_console_name(n)) << n;
  for (const char* n : {"CONS", "CO", "model.con", "", " CON"})
    EXPECT_FALSE(console::is_console_name(n)) << n;
}

// A layout of 4 fields used up while values remain starts again in a new
// record, with its own lead; no value at all is one record of the lead.
TEST(Console, FieldsWithLayoutReuse) {
  struct Case {
    std::int32_t count;
    const char* records;
  };
  const Case cases[] = {
      {0, "a:\r\n"},
      {1, "a:  0\r\n"},
      {4, "a:  0  1  2  3\r\n"},
      {5, "a:  0  1  2  3\r\n    4\r\n"},
      {8, "a:  0  1  2  3\r\n    4  5  6  7\r\n"},
      {9, "a:  0  1  2  3\r\n    4  5  6  7\r\n    8\r\n"},
      {-1, "a:\r\n"},
  };
  for (const Case& c : cases) {
    console::DiskRecords d;
    std::string rec;
    console::write_fields(d, rec, "a:", "  ", c.count, 4,
                          [](std::string& r, std::int32_t k) { console::append_int_field(r, k, 3); });
    EXPECT_EQ(d.bytes(), c.records) << c.count;
  }
}

TEST(Console, ReportInOneLine) {
  EXPECT_EQ(console::report_summary({console::ErrorCode::kWriteFailed, "WRITE", "doc.html"}),
            "F6601: WRITE(doc.html) - write error");
  EXPECT_EQ(console::report_text({console::ErrorCode::kWriteFailed, "WRITE", "doc.html"}),
            "\r\nrun-time error F6601: WRITE(doc.html)\r\n- write error\r\n");
}

}  // namespace
