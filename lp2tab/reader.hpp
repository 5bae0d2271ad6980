// lp2tab: reading a linear program from a file through GLPK's readers.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "lp2tab/model.hpp"

namespace lp2tab {

enum class Format { kFixedMps, kFreeMps, kCplexLp, kMathProg };

// "fixed MPS", "free MPS", "CPLEX LP", "MathProg".
std::string_view format_name(Format format);

// Where a model comes from: its file and format, and for a MathProg model
// the data file, if any (the model's own data section is then passed over,
// as glpsol does).
struct ModelSource {
  std::string path;
  Format format = Format::kFixedMps;
  std::optional<std::string> data;
};

// Reads the model of `source`. Nothing of GLPK's reader reaches the
// standard streams: its messages are caught, and when the file cannot be
// read the refusal quotes them, names the line and quotes the record there,
// with the reason for the two records of the model converter that no
// reader takes, and for a number with more than one point, which the model
// converter copies as written. A MathProg model's own display and printf
// output goes to `display` as it was generated, refused model or not.
Model read_model(const ModelSource& source, std::ostream& display);

}  // namespace lp2tab
