// Name sorting and lookup: the heap sort's order (duplicates included), the
// reordering back to declaration order, and the two searches' messages.
#include "modconv/names.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "records.hpp"

namespace modconv {
namespace {

using modconv_test::Records;

// Tables of one test, entry 0 unused.
struct Table {
  std::vector<Name> names{blank_field<kNameLen>()};
  std::vector<std::int32_t> index{0};
  explicit Table(std::initializer_list<const char*> list) {
    for (const char* n : list) {
      names.push_back(field_of<kNameLen>(n));
      index.push_back(static_cast<std::int32_t>(index.size()));
    }
  }
  int size() const { return static_cast<int>(names.size()) - 1; }
  void sort() { SORTNAMES(names.data(), index.data(), nullptr, size(), size()); }
  std::string listing() const {
    std::string s;
    for (int i = 1; i <= size(); ++i) {
      std::string n(text_of(names[i]));
      n.erase(n.find_last_not_of(' ') + 1);
      s += n + "/" + std::to_string(index[i]) + " ";
    }
    return s;
  }
};

TEST(ModconvSortnames, ByteOrderOfBlankPaddedNames) {
  struct Case {
    Table table;
    const char* sorted;
  };
  const Case cases[] = {
      {Table{"X10", "X2", "X1"}, "X1/3 X10/1 X2/2 "},
      {Table{"A_", "AZ", "A9", "A"}, "A/4 A9/3 AZ/2 A_/1 "},
      {Table{"ONLY"}, "ONLY/1 "},
  };
  for (Case c : cases) {
    c.table.sort();
    EXPECT_EQ(c.table.listing(), c.sorted);
  }
}

// Which entry of a name declared twice ends where: worked out by hand from
// the heap sort (sift up with an equal parent kept, sift down to the left
// one of equal children).
TEST(ModconvSortnames, EqualNamesEndWhereTheHeapSortLeavesThem) {
  struct Case {
    Table table;
    const char* sorted;
    const char* probe;
    int found_index;  // declaration position of the entry a lookup finds
  };
  const Case cases[] = {
      {Table{"B", "A", "B"}, "A/2 B/3 B/1 ", "B", 3},
      {Table{"B", "B", "A"}, "A/3 B/2 B/1 ", "B", 2},
      {Table{"C", "C", "C", "C"}, "C/2 C/3 C/4 C/1 ", "C", 3},
  };
  for (Case c : cases) {
    c.table.sort();
    EXPECT_EQ(c.table.listing(), c.sorted);
    std::int32_t J = 0;
    FINDSORTED(field_of<kNameLen>(c.probe), c.table.names.data(), c.table.size(), J, nullptr);
    ASSERT_GT(J, 0);
    EXPECT_EQ(c.table.index[static_cast<std::size_t>(J)], c.found_index) << c.sorted;
  }
}

TEST(ModconvSortnames, RandomTablesComeOutSortedWithTheirIndices) {
  std::mt19937 rng(5U);
  for (int round = 0; round < 200; ++round) {
    const int n = std::uniform_int_distribution<int>(1, 60)(rng);
    Table t{};
    std::vector<Name> declared{blank_field<kNameLen>()};
    for (int i = 1; i <= n; ++i) {
      std::string s(1, static_cast<char>('A' + std::uniform_int_distribution<int>(0, 3)(rng)));
      if (std::uniform_int_distribution<int>(0, 1)(rng) != 0) s += static_cast<char>('0' + i % 3);
      t.names.push_back(field_of<kNameLen>(s));
      t.index.push_back(i);
      declared.push_back(t.names.back());
    }
    t.sort();
    for (int i = 1; i <= n; ++i) {
      EXPECT_EQ(compare_fields(t.names[i], declared[static_cast<std::size_t>(t.index[i])]), 0);
      if (i > 1) {
        EXPECT_LE(compare_fields(t.names[i - 1], t.names[i]), 0);
      }
    }
  }
}

TEST(ModconvSortnames, HeapOverflowAndEmptyHeapStop) {
  Records con;
  std::vector<Name> names(3, blank_field<kNameLen>());
  std::vector<std::int32_t> index(3, 0);
  int M = 2;
  EXPECT_THROW(HEAPPUT(names.data(), index.data(), &con, M, 2, field_of<kNameLen>("X"), 1), console::Stop);
  EXPECT_EQ(con.text, " errore nel SORTING|");
  con.text.clear();
  M = 0;
  Name key;
  std::int32_t key_index = 0;
  EXPECT_THROW(HEAPTAKE(names.data(), index.data(), &con, M, 2, key, key_index), console::Stop);
  EXPECT_EQ(con.text, " errore nel SORTING !!!|");
}

TEST(ModconvPermute, SortThenPermuteGivesBackDeclarationOrder) {
  Table t{"Z", "B", "Y", "A", "B", "C"};
  const std::vector<Name> declared = t.names;
  t.sort();
  // Per-variable fields set in sorted order, tagged with the declaration
  // position, must follow their names.
  std::vector<std::int32_t> head(t.names.size());
  std::vector<NumText> lo(t.names.size());
  std::vector<NumText> up(t.names.size());
  for (int i = 1; i <= t.size(); ++i) {
    head[i] = 100 + t.index[i];
    lo[i] = field_of<kNumLen>(" " + std::to_string(t.index[i]) + ".");
    up[i] = field_of<kNumLen>("-" + std::to_string(t.index[i]) + ".");
  }
  PERMUTE(t.names.data(), t.index.data(), head.data(), lo.data(), up.data(), t.size(), t.size());
  for (int i = 1; i <= t.size(); ++i) {
    EXPECT_EQ(compare_fields(t.names[i], declared[i]), 0);
    EXPECT_EQ(t.index[i], i);
    EXPECT_EQ(head[i], 100 + i);
    EXPECT_EQ(std::string(text_of(lo[i])),
              std::string(text_of(field_of<kNumLen>(" " + std::to_string(i) + "."))));
    EXPECT_EQ(up[i][1], static_cast<char>('0' + i));
  }
}

TEST(ModconvPermute, IdentityChangesNothing) {
  Table t{"B", "A"};
  std::vector<std::int32_t> head = {0, 7, 8};
  std::vector<NumText> lo(3, blank_field<kNumLen>());
  std::vector<NumText> up(3, blank_field<kNumLen>());
  PERMUTE(t.names.data(), t.index.data(), head.data(), lo.data(), up.data(), 2, 2);
  EXPECT_EQ(t.listing(), "B/1 A/2 ");
  EXPECT_EQ(head[1], 7);
}

// Both searches on one table of cases: FINDSORTED over sorted names, where a
// negative J on entry keeps a missing name quiet (not a blank one);
// FINDLINEAR over names in declaration order, the first of two equal names
// found, with no message unit quiet.
TEST(ModconvSearches, PositionsAndMessages) {
  using Search = void (*)(const Name&, const Name*, int, std::int32_t&, MessageUnit);
  struct Case {
    Search search;
    Table table;
    const char* name;
    int n;                // names searched, NAMES(1..n)
    std::int32_t j_in;    // J on entry
    bool to_console;      // a message unit, or none
    std::int32_t j_out;   // J on return
    const char* records;  // what the search wrote
  };
  const Table sorted{"A", "C", "E"};
  const Table declared{"P", "Q", "P"};
  const Case cases[] = {
      {FINDSORTED, sorted, "E", 3, 0, true, 3, ""},
      {FINDSORTED, sorted, "A", 3, 7, true, 1, ""},
      {FINDSORTED, sorted, "D", 3, 0, true, 0, "  ???? nome: D        non trovato|"},
      {FINDSORTED, sorted, "D", 3, -1, true, 0, ""},
      {FINDSORTED, sorted, "A", 3, -1, true, 1, ""},
      {FINDSORTED, sorted, "A", 0, 0, true, 0, "  ???? nome: A        non trovato|"},
      {FINDSORTED, sorted, "", 3, 0, true, 0, "  nome inesistente !!!|"},
      {FINDSORTED, sorted, "", 3, -1, true, 0, "  nome inesistente !!!|"},
      {FINDSORTED, sorted, "D", 3, 0, false, 0, ""},
      {FINDLINEAR, declared, "P", 3, 0, true, 1, ""},
      {FINDLINEAR, declared, "Q", 3, 5, true, 2, ""},
      {FINDLINEAR, declared, "Q", 0, 0, true, 0, "  ?? nome : Q        non trovato ???????|"},
      {FINDLINEAR, declared, "R", 3, 0, false, 0, ""},
      {FINDLINEAR, declared, "", 3, 0, true, 0, "  nome inesistente ??|"},
  };
  for (const Case& c : cases) {
    Records con;
    std::int32_t J = c.j_in;
    c.search(field_of<kNameLen>(c.name), c.table.names.data(), c.n, J, c.to_console ? &con : nullptr);
    const std::string what = std::string(c.search == FINDSORTED ? "FINDSORTED " : "FINDLINEAR ") + "'" +
                             c.name + "' in " + std::to_string(c.n) + ", J " + std::to_string(c.j_in);
    EXPECT_EQ(J, c.j_out) << what;
    EXPECT_EQ(con.text, c.records) << what;
  }
}

}  // namespace
}  // namespace modconv
