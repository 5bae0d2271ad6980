// Free-format input: separators, nulls, repeats, "/", number forms and the
// run-time errors, each worked out from the input rules.
#include "console/list_input.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

using console::ErrorCode;

// Reads `count` integers in one statement, starting from `init`.
std::vector<std::int32_t> read_ints(console::LineSource& src, std::size_t count, std::int32_t init = 9) {
  // The fill value makes nulls visible: an item the read leaves alone still holds `init`, so
  // ",2,3" gives 9, 2, 3.
  std::vector<std::int32_t> v(count, init);
  // One ListRead serves all the items, since a repeat count or a slash met at one item also
  // settles the items after it.
  console::ListRead r(src);
  for (auto& x : v) r.item(x);
  r.finish();
  return v;
}

// Each call has its own stream and source, so no text left over from one case can reach the next.
std::vector<std::int32_t> ints(const std::string& text, std::size_t count, std::int32_t init = 9) {
  std::istringstream in(text);
  console::LineSource src(in, "CON");
  return read_ints(src, count, init);
}

// Asks for one item only, so the first value has to raise the error. When nothing is thrown, the
// failure is recorded and kReadFailed is returned, a code that no case here expects.
ErrorCode int_error(const std::string& text) {
  try {
    ints(text, 1);
  } catch (const console::RuntimeError& e) {
    EXPECT_EQ(e.statement, "READ");
    EXPECT_EQ(e.unit_name, "CON");
    return e.code;
  }
  ADD_FAILURE() << "no error for [" << text << "]";
  return ErrorCode::kReadFailed;
}

// Hands the text straight to the parser without a LineSource, so separators, repeats and line ends
// play no part here.
ErrorCode real_error(const std::string& text) {
  try {
    console::parse_list_real(text, "CON");
  } catch (const console::RuntimeError& e) {
    return e.code;
  }
  ADD_FAILURE() << "no error for [" << text << "]";
  return ErrorCode::kReadFailed;
}

using V = std::vector<std::int32_t>;

TEST(ListInput, Separators) {
  EXPECT_EQ(ints("1 2 3\n", 3), (V{1, 2, 3}));
  EXPECT_EQ(ints("1,2,3", 3), (V{1, 2, 3}));              // no line end on the last line
  EXPECT_EQ(ints("1 ,  2\t3\r\n", 3), (V{1, 2, 3}));      // blanks around a comma, tab, CR LF
  EXPECT_EQ(ints("\n   \n1\n\n2 3\n", 3), (V{1, 2, 3}));  // empty lines skipped
  EXPECT_EQ(ints("1,\n2\n3\n", 3), (V{1, 2, 3}));         // a comma before the line end is no null
}

TEST(ListInput, NullValuesKeepTheItem) {
  EXPECT_EQ(ints("1,,3\n", 3), (V{1, 9, 3}));
  EXPECT_EQ(ints(",2,3\n", 3), (V{9, 2, 3}));  // comma first on a line
  // The second item is the null before the comma on the new line, so the 3 is never stored.
  EXPECT_EQ(ints("1\n,3\n", 2), (V{1, 9}));    // comma first on the next line
  EXPECT_EQ(ints("1 , , 3\n", 3), (V{1, 9, 3}));
}

TEST(ListInput, RepeatCounts) {
  EXPECT_EQ(ints("3*7\n", 3), (V{7, 7, 7}));
  EXPECT_EQ(ints("2* 5\n", 3), (V{9, 9, 5}));  // r* gives r nulls
  EXPECT_EQ(ints("2*4 1\n", 3), (V{4, 4, 1}));
  EXPECT_EQ(ints("1000000*2\n", 2), (V{2, 2}));  // the unused repeats are discarded
  EXPECT_EQ(int_error("0*5"), ErrorCode::kRepeatNotPositive);
  EXPECT_EQ(int_error("2*3*4"), ErrorCode::kMultipleRepeat);
  // The count itself is above 2147483647, so it is refused as an integer overflow before the value
  // matters.
  EXPECT_EQ(int_error("3000000000*1"), ErrorCode::kIntegerOverflow);
}

TEST(ListInput, SlashEndsTheRead) {
  EXPECT_EQ(ints("1 / 5\n", 3), (V{1, 9, 9}));
  EXPECT_EQ(ints("1/5\n", 2), (V{1, 9}));
  EXPECT_EQ(ints("/\n", 2), (V{9, 9}));
}

TEST(ListInput, RestOfLineDiscardedBetweenStatements) {
  std::istringstream in("1 2 3\n4 5\n");
  console::LineSource src(in, "CON");
  EXPECT_EQ(read_ints(src, 1), (V{1}));
  // Both statements share one source. The 2 and 3 left on the first line are dropped, so this read
  // gives 4 and not 2.
  EXPECT_EQ(read_ints(src, 1), (V{4}));
}

TEST(ListInput, EndOfInput) {
  EXPECT_EQ(int_error(""), ErrorCode::kEndOfFile);
  try {
    // Two values for three items: the third looks for another line and finds the end of the input.
    ints("1 2\n", 3);
    ADD_FAILURE();
  } catch (const console::RuntimeError& e) {
    EXPECT_EQ(e.code, ErrorCode::kEndOfFile);
  }
}

TEST(ListInput, Integers) {
  EXPECT_EQ(ints("-3 +7 0 2147483647 -2147483647", 5), (V{-3, 7, 0, 2147483647, -2147483647}));
  // The sign stands before the radix and digits may be of either case: +8#17 is 1*8 + 7 = 15, and
  // 36#Z is 35.
  EXPECT_EQ(ints("16#FF -16#ff 2#101 36#Z +8#17", 5), (V{255, -255, 5, 35, 15}));
  EXPECT_EQ(int_error("2147483648"), ErrorCode::kIntegerOverflow);
  // The range is symmetric: this value would fit in 32 bits, yet the lowest one accepted is
  // -2147483647.
  EXPECT_EQ(int_error("-2147483648"), ErrorCode::kIntegerOverflow);
  // Equal to 2147483648, one past the largest value. It is an overflow and does not wrap to a
  // negative number.
  EXPECT_EQ(int_error("16#80000000"), ErrorCode::kIntegerOverflow);
  EXPECT_EQ(int_error("99999999999999999999999"), ErrorCode::kIntegerOverflow);
  EXPECT_EQ(int_error("16#1#2"), ErrorCode::kMultipleRadix);
  EXPECT_EQ(int_error("37#1"), ErrorCode::kIllegalRadix);
  EXPECT_EQ(int_error("1#1"), ErrorCode::kIllegalRadix);
  EXPECT_EQ(int_error("#12"), ErrorCode::kIllegalRadix);
  EXPECT_EQ(int_error("2#102"), ErrorCode::kInvalidInteger);
  EXPECT_EQ(int_error("16#"), ErrorCode::kInvalidInteger);
  EXPECT_EQ(int_error("3.5"), ErrorCode::kInvalidInteger);
  EXPECT_EQ(int_error("abc"), ErrorCode::kInvalidInteger);
  EXPECT_EQ(int_error("-"), ErrorCode::kInvalidInteger);
  EXPECT_EQ(int_error("'7'"), ErrorCode::kInvalidNumber);
  EXPECT_EQ(int_error("(1,2)"), ErrorCode::kInvalidNumber);
}

TEST(ListInput, Reals) {
  // A value too small for a double, 1e-400, quietly becomes zero, while 1e400 below is an error.
  const std::pair<const char*, double> cases[] = {
      {"1.5", 1.5},    {"-.5", -0.5},     {"5.", 5.0},       {"7", 7.0},     {"1E3", 1000.0},
      {"1d3", 1000.0}, {"1.5D-2", 0.015}, {"+2.5e+1", 25.0}, {"16#A", 10.0}, {"1e-400", 0.0},
  };
  for (const auto& [text, v] : cases) EXPECT_EQ(console::parse_list_real(text, "CON"), v) << text;
  EXPECT_EQ(real_error("1E"), ErrorCode::kInvalidReal);
  EXPECT_EQ(real_error("."), ErrorCode::kInvalidReal);
  EXPECT_EQ(real_error("abc"), ErrorCode::kInvalidReal);
  EXPECT_EQ(real_error("1e400"), ErrorCode::kInvalidReal);
  EXPECT_EQ(real_error("1.5.2"), ErrorCode::kInvalidReal);
  // The C library's strtod would accept this word, but list input does not.
  EXPECT_EQ(real_error("inf"), ErrorCode::kInvalidReal);
  EXPECT_EQ(real_error("'1'"), ErrorCode::kInvalidNumber);
  EXPECT_EQ(real_error("16#G"), ErrorCode::kInvalidReal);
}

TEST(ListInput, WholeLineRead) {
  std::istringstream in("S rest\r\n\n");
  console::LineSource src(in, "CON");
  EXPECT_EQ(console::read_whole_line(src), "S rest");
  // The lone line end is an empty line, which is distinct from the end of the input that the third
  // read meets.
  EXPECT_EQ(console::read_whole_line(src), "");
  try {
    console::read_whole_line(src);
    ADD_FAILURE();
  } catch (const console::RuntimeError& e) {
    EXPECT_EQ(e.code, ErrorCode::kEndOfFile);
  }
}

// Lines up to the longest record (its bytes before the LF, a CR among them)
// are read whole, across the reader's steps and whatever ends them; one
// byte more is refused as soon as it comes, whatever would follow.
TEST(ListInput, LongestRecord) {
  constexpr std::size_t kMax = console::kMaxRecordLength;
  constexpr std::size_t kStep = std::size_t{1} << 16;
  // The lengths fall just below, at and just above a step of 65536 bytes, and end at the limit
  // itself. With a length of 1 the CR LF form is an empty line.
  for (const std::size_t n : {std::size_t{1}, kStep - 1, kStep, kStep + 1, 3 * kStep, kMax - 1, kMax}) {
    struct Form {
      std::string text;
      std::string line;
      bool next;
    };
    // In the CR LF form the CR counts towards the n bytes but is not returned, so only n - 1
    // letters come back.
    const Form forms[] = {
        {std::string(n, 'x') + "\nnext\n", std::string(n, 'x'), true},
        {std::string(n - 1, 'x') + "\r\nnext\n", std::string(n - 1, 'x'), true},
        {std::string(n, 'x'), std::string(n, 'x'), false},  // no line end
    };
    for (const Form& f : forms) {
      std::istringstream in(f.text);
      console::LineSource src(in, "CON");
      std::string line;
      ASSERT_TRUE(src.next(line)) << n;
      EXPECT_EQ(line, f.line) << n;
      if (f.next) {
        EXPECT_TRUE(src.next(line));
        EXPECT_EQ(line, "next");
      }
      // The plain end of the input is a false return here, not an exception.
      EXPECT_FALSE(src.next(line)) << n;
    }
  }
  for (const char* tail : {"", "\n", "\r\n", "y\nnext\n"}) {
    const std::string text = std::string(kMax + 1, 'x') + tail + std::string(4 * kStep, 'z');
    std::istringstream in(text);
    console::LineSource src(in, "CON");
    std::string line;
    try {
      src.next(line);
      ADD_FAILURE() << "no error for a record of " << kMax + 1 << " bytes";
    } catch (const console::RuntimeError& e) {
      EXPECT_EQ(e.code, ErrorCode::kRecordTooLong);
      EXPECT_EQ(e.unit_name, "CON");
    }
    // What the stream still holds shows how far the reader went. With an empty tail, 1 + 262144
    // bytes must remain: the byte over the limit is not consumed.
    const auto left = static_cast<std::size_t>(in.rdbuf()->in_avail());
    EXPECT_EQ(text.size() - left, kMax) << "bytes taken before the refusal";
  }
}

}  // namespace
