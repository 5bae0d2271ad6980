// tabsolve: the watch against cycling in one call of the simplex procedure.
// A call cycles when a pivot brings back a basis, as a set of columns, that
// the call already had: with the lowest-index rules that can only come from
// rounding (pivots on entries just beyond EPS), and the run would go on for
// ever. The watch keeps, in fixed room, the latest kRecentBases bases of the
// call and one more, the basis of the call's pivot number 2^k last reached
// (the checkpoint of Brent's cycle search): a cycle of at most kRecentBases
// pivots is caught on the first pivot that closes it, a longer one within
// about twice its length plus the pivots before it. A basis that comes back
// is always one the call had, so a call that never repeats a basis (every
// call that does not cycle, Klee-Minty cubes of any size included) is never
// stopped. See docs/tabsolve-design.md.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "tabsolve/tableau.hpp"

namespace tabsolve {

inline constexpr std::string_view kSimplexCycles =
    "Simplex: il metodo cicla, la base torna a una base gia' vista !!!";

class BasisWatch {
 public:
  // Bases kept besides the checkpoint.
  static constexpr std::int32_t kRecentBases = 64;

  // Starts a call's watch with its installed basis BASIS(1..M), whose
  // columns are all different (the installation refuses a column listed
  // twice). Every place of the table holds it to begin with.
  void start(const BasisList& BASIS, std::int32_t M) {
    current_ = Columns{};
    const std::int32_t rows = Tableau::rows_within(M);
    for (std::int32_t i = 1; i <= rows; ++i) current_.add(BASIS(i));
    recent_.fill(current_);
    oldest_ = 0;
    checkpoint_ = current_;
    pivots_ = 0;
    next_checkpoint_ = 1;
  }

  // True when the pivot on (IPIV, JPIV), about to be made, brings back a
  // basis the call had (among those kept); else the new basis is kept.
  bool pivot_returns(const BasisList& BASIS, std::int32_t M, std::int32_t IPIV, std::int32_t JPIV) {
    Columns next = current_;
    if (next.has(JPIV)) {
      // An entering column that is basic already (only rounding beyond any
      // finite tableau could do that): the set is the list's, counted anew.
      next = Columns{};
      const std::int32_t rows = Tableau::rows_within(M);
      for (std::int32_t i = 1; i <= rows; ++i) next.add(i == IPIV ? JPIV : BASIS(i));
    } else {
      next.remove(BASIS(IPIV));
      next.add(JPIV);
    }
    // One pass over the kept bases, without branches.
    bool seen = next == checkpoint_;
    for (const Columns& c : recent_) seen |= ((c.word[0] ^ next.word[0]) | (c.word[1] ^ next.word[1])) == 0;
    if (seen) return true;
    current_ = next;
    recent_[oldest_] = next;
    oldest_ = (oldest_ + 1) % recent_.size();
    if (++pivots_ == next_checkpoint_) {
      checkpoint_ = next;
      next_checkpoint_ *= 2;
    }
    return false;
  }

 private:
  // A set of columns 1..NMAX: column c is bit c - 1.
  struct Columns {
    std::array<std::uint64_t, 2> word{};
    bool operator==(const Columns&) const = default;
    // The columns come from the installed basis and FINDPIVOT, all in
    // 1..NMAX; the mask only keeps a shift within its word.
    static std::uint32_t bit(std::int32_t column) { return static_cast<std::uint32_t>(column - 1) & 127U; }
    bool has(std::int32_t column) const { return (word[bit(column) >> 6] >> (bit(column) & 63U) & 1U) != 0; }
    void add(std::int32_t column) { word[bit(column) >> 6] |= std::uint64_t{1} << (bit(column) & 63U); }
    void remove(std::int32_t column) { word[bit(column) >> 6] &= ~(std::uint64_t{1} << (bit(column) & 63U)); }
  };
  static_assert(NMAX <= 128);

  Columns current_;
  std::array<Columns, static_cast<std::size_t>(kRecentBases)> recent_;  // set by start()
  std::size_t oldest_ = 0;                                              // where the next basis goes
  Columns checkpoint_;
  std::int64_t pivots_ = 0;
  std::int64_t next_checkpoint_ = 1;
};

}  // namespace tabsolve
