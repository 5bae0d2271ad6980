// tabsolve: the watch against cycling in one call of the simplex procedure.
// A call cycles when a pivot brings back a basis, as a set of columns, that
// the call already had: with the lowest-index rules that can only come from
// rounding (pivots on entries just beyond EPS), and the run would go on for
// ever. The watch keeps, in fixed room, the latest kRecentBases bases of the
// call and kCheckpoints checkpoints: the bases after the call's pivots
// number 0, s, 2s, 3s, ... up to the last one, the spacing s a power of two
// that doubles (every other checkpoint dropped) whenever the room is full.
//
// The bound. Let a cycle of L pivots start after the call's pivot mu (the
// basis after pivot mu comes back after pivot mu + L, and no basis came
// back before). A cycle of at most kRecentBases pivots is caught on the
// pivot that closes it, mu + L. A longer one is caught by pivot
// mu + L + s - 1 at the latest, s the spacing when it is caught: the
// checkpoint at the first multiple c of s from mu on (c < mu + s) is kept
// from pivot c on, and pivot c + L brings its basis back. With room for K
// checkpoints, s = 1 until pivot K and s <= 2 (pivots so far) / K after, so
// the stop comes by pivot (mu + L) * K / (K - 2) at the latest: with K = 64
// within 32/31 of the pivots before the cycle and one round of it. A basis
// that comes back is always one the call had, so a call that never repeats
// a basis (every call that does not cycle, Klee-Minty cubes of any size
// included) is never stopped. See docs/tabsolve-design.md.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "tabsolve/tableau.hpp"

namespace tabsolve {

class BasisWatch {
 public:
  // The latest bases kept, whatever their pivot number.
  static constexpr std::int32_t kRecentBases = 64;
  // The checkpoints kept; even, so that halving them keeps every other one.
  static constexpr std::int32_t kCheckpoints = 64;

  // Starts a call's watch with its installed basis BASIS(1..M), whose
  // columns are all different (the installation refuses a column listed
  // twice): the basis after pivot 0, the first checkpoint. Every place of
  // both tables holds it to begin with.
  void start(const BasisList& BASIS, std::int32_t M) {
    current_ = Columns{};
    const std::int32_t rows = Tableau::rows_within(M);
    for (std::int32_t i = 1; i <= rows; ++i) current_.add(BASIS(i));
    recent_.fill(current_);
    oldest_ = 0;
    checkpoints_.fill(current_);
    n_checkpoints_ = 1;
    spacing_ = 1;
    pivots_ = 0;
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
    // One pass over both tables, without branches: every place holds a
    // basis of this call, the places not yet (or no longer) counted too.
    bool seen = false;
    for (const Columns& c : recent_) seen |= c.same(next);
    for (const Columns& c : checkpoints_) seen |= c.same(next);
    if (seen) return true;
    current_ = next;
    recent_[oldest_] = next;
    oldest_ = (oldest_ + 1) % recent_.size();
    ++pivots_;
    if (pivots_ % spacing_ == 0) keep_checkpoint(next);
    return false;
  }

 private:
  // A set of columns 1..NMAX: column c is bit c - 1.
  struct Columns {
    std::array<std::uint64_t, 2> word{};
    bool operator==(const Columns&) const = default;
    // Without a branch between the two words (and without '&' between
    // two comparisons, which clang warns of as a slip for '&&').
    bool same(const Columns& other) const {
      return ((word[0] ^ other.word[0]) | (word[1] ^ other.word[1])) == 0;
    }
    // The columns come from the installed basis and FINDPIVOT, all in
    // 1..NMAX; the mask only keeps a shift within its word.
    static std::uint32_t bit(std::int32_t column) { return static_cast<std::uint32_t>(column - 1) & 127U; }
    bool has(std::int32_t column) const { return (word[bit(column) >> 6] >> (bit(column) & 63U) & 1U) != 0; }
    void add(std::int32_t column) { word[bit(column) >> 6] |= std::uint64_t{1} << (bit(column) & 63U); }
    void remove(std::int32_t column) { word[bit(column) >> 6] &= ~(std::uint64_t{1} << (bit(column) & 63U)); }
  };
  static_assert(NMAX <= 128);
  static_assert(kCheckpoints % 2 == 0 && kCheckpoints >= 4);

  // Keeps the basis after pivot pivots_, a multiple of the spacing: place i
  // holds the basis after pivot i * spacing_. When the room is full the
  // spacing doubles and the places of the odd multiples give way; pivots_
  // is then kCheckpoints * (old spacing), a multiple of the new one.
  void keep_checkpoint(const Columns& basis) {
    if (n_checkpoints_ == kCheckpoints) {
      for (std::int32_t i = 1; i < kCheckpoints / 2; ++i)
        checkpoints_[static_cast<std::size_t>(i)] = checkpoints_[static_cast<std::size_t>(2 * i)];
      n_checkpoints_ = kCheckpoints / 2;
      spacing_ *= 2;
    }
    checkpoints_[static_cast<std::size_t>(n_checkpoints_++)] = basis;
  }

  Columns current_;
  std::array<Columns, static_cast<std::size_t>(kRecentBases)> recent_;  // set by start()
  std::size_t oldest_ = 0;                                              // where the next basis goes
  std::array<Columns, static_cast<std::size_t>(kCheckpoints)> checkpoints_;
  std::int32_t n_checkpoints_ = 0;
  std::int64_t spacing_ = 1;
  std::int64_t pivots_ = 0;
};

}  // namespace tabsolve
