// modconv: sorting of the variable names, reordering by a permutation, and
// the sorted and linear name searches with their messages.
#pragma once

#include <cstdint>

#include "console/console.hpp"
#include "modconv/tables.hpp"

namespace modconv {

// A message unit: the console, or nullptr for a silent search.
using MessageUnit = console::RecordSink*;

// Sorts NAMES(1..N) ascending by a heap sort, moving INDEX(I) with its name.
// The heap lives in the first M entries of the tables themselves. Equal names
// end side by side in the order this heap sort leaves them.
void SORTNAMES(Name* NAMES, std::int32_t* INDEX, MessageUnit unit, int capacity, int N);

// Adds the pair (KEY, KEYINDEX) to the max-heap NAMES(1..M); M grows by one.
void HEAPPUT(Name* NAMES, std::int32_t* INDEX, MessageUnit unit, int& M, int capacity, const Name& KEY,
             std::int32_t KEYINDEX);

// Removes the largest name of the heap NAMES(1..M) into KEY, with its index;
// M shrinks by one.
void HEAPTAKE(Name* NAMES, std::int32_t* INDEX, MessageUnit unit, int& M, int capacity, Name& KEY,
              std::int32_t& KEYINDEX);

// Moves every entry I of NAMES, HEAD, BLO and BUP to position P(I); P must be
// a permutation of 1..N and becomes the identity.
void PERMUTE(Name* NAMES, std::int32_t* P, std::int32_t* HEAD, NumText* BLO, NumText* BUP, int capacity,
             int N);

// Binary search of NAME in the sorted NAMES(1..N): J = its position, or 0.
// A negative J on entry keeps the search silent about a missing name.
void FINDSORTED(const Name& NAME, const Name* NAMES, int N, std::int32_t& J, MessageUnit unit);

// Linear search: J = the first position of NAME in NAMES(1..N), or 0.
void FINDLINEAR(const Name& NAME, const Name* NAMES, int N, std::int32_t& J, MessageUnit unit);

}  // namespace modconv
