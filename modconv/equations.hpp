// modconv: the equations section.
#pragma once

#include "console/console.hpp"
#include "modconv/tables.hpp"
#include "modconv/units.hpp"

namespace modconv {

// Reads the rows after the equations section line up to the "$" line that
// ends the section, filling the row tables and the coefficient entries.
// Returns with IPOS on that "$".
void equations_step(Model& m, console::Console& con, ModelFile& unit);

}  // namespace modconv
