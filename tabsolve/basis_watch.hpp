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

  // Starts a call's watch with its installed basis BASIS(1..M).
  void start(const BasisList& BASIS, std::int32_t M) {
    const Columns installed = columns_after(BASIS, M, -1, 0);
    count_ = 0;
    oldest_ = 0;
    pivots_ = 0;
    checkpoint_ = installed;
    next_checkpoint_ = 1;
    keep(installed);
  }

  // True when the pivot on (IPIV, JPIV), about to be made, brings back a
  // basis the call had (among those kept); else the new basis is kept.
  bool pivot_returns(const BasisList& BASIS, std::int32_t M, std::int32_t IPIV, std::int32_t JPIV) {
    const Columns next = columns_after(BASIS, M, IPIV, JPIV);
    if (next == checkpoint_) return true;
    bool seen = false;
    for (std::int32_t k = 0; k < count_; ++k) seen |= recent_[static_cast<std::size_t>(k)] == next;
    if (seen) return true;
    keep(next);
    if (++pivots_ == next_checkpoint_) {
      checkpoint_ = next;
      next_checkpoint_ *= 2;
    }
    return false;
  }

 private:
  // Bit J - 1 for column J: the columns 1..NMAX.
  struct Columns {
    std::array<std::uint64_t, 2> word{};
    bool operator==(const Columns&) const = default;
  };
  static_assert(NMAX <= 128);

  // The set of BASIS(1..M), with JPIV in place of BASIS(IPIV).
  static Columns columns_after(const BasisList& BASIS, std::int32_t M, std::int32_t IPIV, std::int32_t JPIV) {
    Columns c;
    const std::int32_t rows = M < MMAX ? M : MMAX;
    for (std::int32_t I = 1; I <= rows; ++I) {
      // Installation left every entry in 1..N, N at most NMAX.
      const auto bit = static_cast<std::uint32_t>((I == IPIV ? JPIV : BASIS(I)) - 1) & 127U;
      c.word[bit >> 6] |= std::uint64_t{1} << (bit & 63U);
    }
    return c;
  }

  void keep(const Columns& c) {
    recent_[static_cast<std::size_t>(oldest_)] = c;
    oldest_ = (oldest_ + 1) % kRecentBases;
    if (count_ < kRecentBases) ++count_;
  }

  std::array<Columns, static_cast<std::size_t>(kRecentBases)> recent_{};
  std::int32_t count_ = 0;   // entries of recent_ in use
  std::int32_t oldest_ = 0;  // where the next basis goes
  Columns checkpoint_;
  std::int64_t pivots_ = 0;
  std::int64_t next_checkpoint_ = 1;
};

}  // namespace tabsolve
