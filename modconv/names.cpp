// modconv: heap sort of names, reordering, sorted and linear searches.
#include "modconv/names.hpp"

#include <bit>
#include <cassert>
#include <cstring>
#include <utility>

#include "modconv/messages.hpp"
#include "modconv/texts.hpp"

namespace modconv {
namespace {

// The name as one number whose order is the byte order of the name.
std::uint64_t key_of(const Name& n) {
  // Copies the eight characters into one integer, first character in the most significant byte, so
  // a single integer compare gives byte order. The padding blank is below every letter and digit,
  // so "AB" sorts before "ABC".
  std::uint64_t v = 0;
  std::memcpy(&v, n.data(), sizeof v);
  if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
  return v;
}

bool less(const Name& a, const Name& b) { return key_of(a) < key_of(b); }

void swap_entries(Name* NAMES, std::int32_t* INDEX, int a, int b) {
  std::swap(NAMES[a], NAMES[b]);
  std::swap(INDEX[a], INDEX[b]);
}

// The sort's own contract broken: a record without a leading blank, then a stop.
[[noreturn]] void sort_failure(MessageUnit unit, std::string_view text) {
  if (unit != nullptr) unit->record(text);
  console::stop();
}

}  // namespace

void HEAPPUT(Name* NAMES, std::int32_t* INDEX, MessageUnit unit, int& M, int capacity, const Name& KEY,
             std::int32_t KEYINDEX) {
  // M counts the new entry before the capacity test, so slots 1..capacity can all be used.
  ++M;
  if (M > capacity) sort_failure(unit, text(Text::kSortFull));
  NAMES[M] = KEY;
  INDEX[M] = KEYINDEX;
  int I = M;
  while (I > 1) {
    const int P = I / 2;
    if (!less(NAMES[P], NAMES[I])) break;  // an equal parent stays
    swap_entries(NAMES, INDEX, P, I);
    I = P;
  }
}

void HEAPTAKE(Name* NAMES, std::int32_t* INDEX, MessageUnit unit, int& M, int /*capacity*/, Name& KEY,
              std::int32_t& KEYINDEX) {
  if (M < 1) sort_failure(unit, text(Text::kSortEmpty));
  KEY = NAMES[1];
  KEYINDEX = INDEX[1];
  --M;
  if (M == 0) return;
  // The last leaf fills the root, then sinks below any larger child until the heap order holds
  // again.
  NAMES[1] = NAMES[M + 1];
  INDEX[1] = INDEX[M + 1];
  int I = 1;
  for (;;) {
    int J = 2 * I;
    if (J > M) return;
    // The test J + 1 <= M comes first because slot M + 1 is outside the heap; during SORTNAMES it
    // holds a name already taken out.
    if (J + 1 <= M && less(NAMES[J], NAMES[J + 1])) J = J + 1;  // between equal children the left one
    if (!less(NAMES[I], NAMES[J])) return;
    swap_entries(NAMES, INDEX, I, J);
    I = J;
  }
}

void SORTNAMES(Name* NAMES, std::int32_t* INDEX, MessageUnit unit, int capacity, int N) {
  int M = 0;
  for (int I = 1; I <= N; ++I) {
    const Name key = NAMES[I];
    const std::int32_t key_index = INDEX[I];
    HEAPPUT(NAMES, INDEX, unit, M, capacity, key, key_index);
  }
  for (int I = 1; I <= N; ++I) {
    Name key;
    std::int32_t key_index = 0;
    HEAPTAKE(NAMES, INDEX, unit, M, capacity, key, key_index);
    // HEAPTAKE has just freed slot M + 1, so the largest remaining name lands behind the shrunken
    // heap. With N = 3, slots 3, 2 and 1 are filled in that order.
    NAMES[M + 1] = key;
    INDEX[M + 1] = key_index;
  }
}

void PERMUTE(Name* NAMES, std::int32_t* P, std::int32_t* HEAD, NumText* BLO, NumText* BUP, int /*capacity*/,
             int N) {
  int I = 1;
  while (I <= N) {
    if (P[I] == I) {
      ++I;
      continue;
    }
    const int J = P[I];
    assert(J >= 1 && J <= N);
    std::swap(NAMES[I], NAMES[J]);
    std::swap(HEAD[I], HEAD[J]);
    std::swap(BLO[I], BLO[J]);
    std::swap(BUP[I], BUP[J]);
    P[I] = P[J];
    P[J] = J;
  }
}

void FINDSORTED(const Name& NAME, const Name* NAMES, int N, std::int32_t& J, MessageUnit unit) {
  // The sign of J must be read before J is cleared, so callers have to set J beforehand.
  const bool report = J >= 0;
  J = 0;
  if (is_blank(NAME)) {
    // This message depends on the unit alone; a negative J on entry does not silence it.
    if (unit != nullptr) say(*unit, {text(Text::kNoSuchNameSorted)});
    return;
  }
  // LO, HI and MID are the search's own names; the keys are helpers.
  const std::uint64_t name_key = key_of(NAME);
  int LO = 1;
  int HI = N;
  while (LO <= HI) {
    const int MID = (LO + HI) / 2;
    const std::uint64_t mid_key = key_of(NAMES[MID]);
    if (name_key == mid_key) {
      J = MID;
      return;
    }
    if (name_key < mid_key) {
      HI = MID - 1;
    } else {
      LO = MID + 1;
    }
  }
  if (report && unit != nullptr)
    say(*unit, {text(Text::kNotFoundSortedHead), text_of(NAME), text(Text::kNotFoundSortedTail)});
}

void FINDLINEAR(const Name& NAME, const Name* NAMES, int N, std::int32_t& J, MessageUnit unit) {
  J = 0;
  if (is_blank(NAME)) {
    if (unit != nullptr) say(*unit, {text(Text::kNoSuchNameLinear)});
    return;
  }
  for (int I = 1; I <= N; ++I) {
    if (same_fields(NAME, NAMES[I])) {
      J = I;
      return;
    }
  }
  if (unit != nullptr)
    say(*unit, {text(Text::kNotFoundLinearHead), text_of(NAME), text(Text::kNotFoundLinearTail)});
}

}  // namespace modconv
