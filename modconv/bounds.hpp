// modconv: the bounds section and the binary marking.
#pragma once

#include "console/console.hpp"
#include "modconv/tables.hpp"
#include "modconv/units.hpp"

namespace modconv {

// Reads one bound per line up to the next line that begins with "$".
void bounds_step(Model& m, console::Console& con, ModelFile& unit);

// Marks every variable of a binary variables section binary and makes its
// declaration position positive again.
void binary_marking(Model& m);

}  // namespace modconv
