// lp2tab: reading a linear program from a file through GLPK's readers.
#pragma once

#include <string>
#include <string_view>

#include "lp2tab/model.hpp"

namespace lp2tab {

enum class Format { kFixedMps, kFreeMps, kCplexLp };

// "fixed MPS", "free MPS", "CPLEX LP".
std::string_view format_name(Format format);

// Reads the file `path` in `format`. Nothing of GLPK's reader reaches the
// standard streams: its messages are caught, and when the file cannot be
// read the refusal quotes them, names the line and quotes the record there,
// with the reason for the two records of the model converter that no
// reader takes, and for a number with more than one point, which the model
// converter copies as written.
Model read_model(const std::string& path, Format format);

}  // namespace lp2tab
