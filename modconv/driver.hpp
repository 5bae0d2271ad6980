// modconv: the converter's driver, one whole conversion.
#pragma once

#include "console/console.hpp"
#include "modconv/tables.hpp"
#include "modconv/units.hpp"

namespace modconv {

// Reads the model from unit 23 section by section into `m`, then writes the
// MPS file on unit 24; messages go to `con`. Ends with a stop, ordinary or
// after a message.
[[noreturn]] void convert(Model& m, console::Console& con, ModelFile& model_file, MpsFile& mps_file);

}  // namespace modconv
