// modconv: the parameters section and the variables section.
#pragma once

#include "console/console.hpp"
#include "modconv/tables.hpp"
#include "modconv/units.hpp"

namespace modconv {

// Reads the parameter definitions after the parameters section line, then
// goes on into the variables step at the "V" line that ends them.
void parameters_step(Model& m, console::Console& con, ModelFile& unit);

// Reads the variable names from the section line (IPOS on its "V") to the
// "$" line that ends the section, and sorts them. Returns with IPOS one
// position before that line's section letter.
void variables_step(Model& m, console::Console& con, ModelFile& unit);

}  // namespace modconv
