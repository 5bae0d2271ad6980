// The MPS writer: number texts read as numbers, the 32-bit range values in
// their 12-column field, and the records of whole runs.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <memory>
#include <random>
#include <string>

#include "console/format.hpp"
#include "convert_util.hpp"
#include "modconv/mps_writer.hpp"
#include "modconv/number_text.hpp"
#include "modconv/range_rows.hpp"

namespace modconv {
namespace {

TEST(ModconvNumberText, ReadAsNumbers) {
  struct Case {
    const char* text;
    bool valid;
    double value;
  };
  const Case cases[] = {
      {" 7.", true, 7.0},   {"-.5", true, -0.5},
      {" 007.", true, 7.0}, {" 2.50", true, 2.5},
      {" 0.", true, 0.0},   {" 3.1.4", false, 0.0},
      {" .", false, 0.0},   {"-1234567890.", true, -1234567890.0},
      {"F7.", false, 0.0},  {"            ", false, 0.0},
  };
  for (const Case& c : cases) {
    const NumText t = field_of<kNumLen>(c.text);
    const auto d = number_text_double(t);
    const auto f = number_text_float(t);
    EXPECT_EQ(d.has_value(), c.valid) << c.text;
    EXPECT_EQ(f.has_value(), c.valid) << c.text;
    if (d) {
      EXPECT_EQ(*d, c.value) << c.text;
    }
  }
}

// The number texts are read without the standard library's from_chars, which
// not every C++ library has for floating point; here, where it has, the two
// agree on every kind of text a 12-column field holds: a sign, digits on
// either side of the point or on one side only, leading zeros, blanks between
// (dropped before reading), and the longest digit runs, where the rounding of
// the last bit decides.
TEST(ModconvNumberText, ReadAsTheStandardReadsThem) {
  std::mt19937 pick(20270103);
  const auto below = [&](unsigned n) { return static_cast<std::size_t>(pick() % n); };
  for (int round = 0; round < 200000; ++round) {
    std::string text;
    const bool negative = below(3) == 0;
    if (negative) text += '-';
    const std::size_t width = 1 + below(static_cast<unsigned>(kNumLen - text.size()));
    const std::size_t point = below(static_cast<unsigned>(width));
    for (std::size_t i = 0; i < width; ++i) {
      if (i == point) {
        text += '.';
      } else {
        text += below(8) == 0 ? ' ' : static_cast<char>('0' + below(10));
      }
    }
    std::string plain;
    for (const char c : text) {
      if (c != ' ') plain += c;
    }
    if (plain.find_first_of("0123456789") == std::string::npos) continue;
    const NumText t = field_of<kNumLen>(text.c_str());
    double d = 0;
    float f = 0;
    const char* end = plain.data() + plain.size();
    ASSERT_EQ(std::from_chars(plain.data(), end, d).ptr, end) << text;
    ASSERT_EQ(std::from_chars(plain.data(), end, f).ptr, end) << text;
    const auto ours_d = number_text_double(t);
    const auto ours_f = number_text_float(t);
    ASSERT_TRUE(ours_d && ours_f) << text;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(*ours_d), std::bit_cast<std::uint64_t>(d)) << text;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(*ours_f), std::bit_cast<std::uint32_t>(f)) << text;
  }
}

// Upper minus lower in 32-bit floating point, shown with 5 decimals in 12
// columns.
TEST(ModconvRangeValue, ThirtyTwoBitDifferenceInItsField) {
  struct Case {
    const char* lo;
    const char* up;
    const char* field;
  };
  const Case cases[] = {
      {" 5.", " 20.", "    15.00000"},
      {" 1.", " 2.5", "     1.50000"},
      {"-5.", " 0.", "     5.00000"},
      {" 0.", " 1000000.", "************"},
      {" 0.", " 999999.", "999999.00000"},
      {" 0.", " .1", "      .10000"},
      // 1234.567 is 1234.5670166015625 as a 32-bit float.
      {" 0.", " 1234.567", "  1234.56702"},
      // 16777217 is no 32-bit float: both limits read as 16777216.
      {" 16777216.", " 16777217.", "      .00000"},
  };
  for (const Case& c : cases) {
    const float r = range_value(field_of<kNumLen>(c.lo), field_of<kNumLen>(c.up));
    EXPECT_EQ(console::real_field(static_cast<double>(r), 12, 5), c.field) << c.lo << " " << c.up;
  }
}

// Records of whole runs: the parts of the file a rule decides.
TEST(ModconvWriteMps, RecordsOfSmallModels) {
  const std::string head = "$ W\n$VARIABLES\nX Y\n$EQUATIONS\n";
  struct Case {
    const char* rows;
    const char* records;  // what stands between the COLUMNS entries and ENDATA
  };
  const Case cases[] = {
      // "=E=" from RUP, "=G=" from RLO; only the texts " 0." are left out.
      {"A.. X =E= 2\nB.. Y =G= 3\nC.. X =L= 0\nD.. Y =G= 0.\nE.. X =E= 0.0\n",
       "RHS     \r\n"
       "    RHS       A          2.         \r\n"
       "    RHS       B          3.         \r\n"
       "    RHS       E          0.0        \r\n"},
      {"A.. X =N= 5\n", "RHS     \r\n"},
      {"A.. X + Y =G= -1 =L= 2.5\n",
       "RHS     \r\n"
       "    RHS       A          2.5        \r\n"
       "RANGES  \r\n"
       "    RANGES    A              3.50000\r\n"},
  };
  for (const Case& c : cases) {
    const auto o = modconv_test::convert(head + c.rows + "$END\n");
    ASSERT_EQ(o.status, 0);
    ASSERT_TRUE(o.mps.has_value());
    const std::size_t from = o.mps->find("RHS     \r\n");
    const std::size_t to = o.mps->find("ENDATA  \r\n");
    ASSERT_NE(from, std::string::npos);
    EXPECT_EQ(o.mps->substr(from, to - from), c.records) << c.rows;
  }
}

// A model of one row R with the type and limits given, over one variable X
// used in no row.
std::unique_ptr<Model> one_row_model(char type, const char* lo, const char* up) {
  auto m = std::make_unique<Model>();
  m->MODNAME = field_of<kModNameLen>("ONE ROW");
  m->NVAR = 1;
  m->VARNAMES[1] = field_of<kNameLen>("X");
  m->NROW = 1;
  m->ROWNAMES[1] = field_of<kNameLen>("R");
  m->ROWTYPE[1] = type;
  m->RLO[1] = field_of<kNumLen>(lo);
  m->RUP[1] = field_of<kNumLen>(up);
  return m;
}

// A row with both limits becomes an "L" row and sets RANGED, unless it is a
// free row or an equation; a row with one limit keeps its type.
TEST(ModconvRangeRows, RowsWithTwoLimitsMarked) {
  struct Case {
    char type;
    const char* lo;
    const char* up;
    char marked;
    bool ranged;
  };
  const Case cases[] = {
      {'G', " 5.", " 20.", 'L', true}, {'L', " 5.", " 20.", 'L', true}, {'E', " 3.", " 3.", 'E', false},
      {'N', " 1.", " 2.", 'N', false}, {'G', " 5.", "", 'G', false},    {'L', "", " 20.", 'L', false},
  };
  for (const Case& c : cases) {
    const auto m = one_row_model(c.type, c.lo, c.up);
    mark_range_rows(*m);
    EXPECT_EQ(m->ROWTYPE[1], c.marked) << c.type << c.lo << c.up;
    EXPECT_EQ(m->RANGED, c.ranged) << c.type << c.lo << c.up;
  }
}

// The writer writes the tables as they stand and changes none of them: a row
// with two limits that is not marked is written with its own type and no
// RANGES section.
TEST(ModconvWriteMps, LeavesTheTablesAsTheyAre) {
  const auto m = one_row_model('G', " 5.", " 20.");
  const auto before = std::make_unique<Model>(*m);
  console::DiskRecords mps;
  console::DiskRecords con;
  write_mps(*m, mps, con);
  EXPECT_EQ(m->ROWTYPE, before->ROWTYPE);
  EXPECT_EQ(m->RANGED, before->RANGED);
  EXPECT_EQ(mps.bytes(),
            "NAME          ONE ROW                         \r\n"
            "ROWS    \r\n"
            "  G R       \r\n"
            "COLUMNS \r\n"
            "    X         NONENONE\r\n"
            "RHS     \r\n"
            "    RHS       R          20.        \r\n"
            "ENDATA  \r\n");
  EXPECT_EQ(con.bytes(), " >>>>>> attenzione: variabile inutile:-->  X       \r\n");
}

}  // namespace
}  // namespace modconv
