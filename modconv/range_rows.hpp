// modconv: the range rows, marked once the model is read and before the MPS
// file is written.
#pragma once

#include "modconv/tables.hpp"

namespace modconv {

// Turns every row that is neither "N" nor "E" and has both limits into an
// "L" row (its range below the upper limit) and sets RANGED when there is
// one. Rows with two equal limits are "E" rows already (the equations
// step), so every row it turns has two different limits.
void mark_range_rows(Model& m);

}  // namespace modconv
