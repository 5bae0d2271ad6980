// modconv: the range rows.
#include "modconv/range_rows.hpp"

namespace modconv {

void mark_range_rows(Model& m) {
  for (int I = 1; I <= m.NROW; ++I) {
    if (m.ROWTYPE[I] != 'N' && m.ROWTYPE[I] != 'E' && !is_blank(m.RLO[I]) && !is_blank(m.RUP[I])) {
      m.RANGED = true;
      m.ROWTYPE[I] = 'L';
    }
  }
}

}  // namespace modconv
