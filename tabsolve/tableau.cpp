// tabsolve: the subscript report of the checked tables.
#include "tabsolve/tableau.hpp"

#include "console/errors.hpp"

namespace tabsolve {

void subscript_out_of_range(const char* table, std::int32_t i) {
  console::fail(console::ErrorCode::kSubscriptOutOfRange, table, std::to_string(i));
}

void subscript_out_of_range(const char* table, std::int32_t i, std::int32_t j) {
  console::fail(console::ErrorCode::kSubscriptOutOfRange, table, std::to_string(i) + "," + std::to_string(j));
}

}  // namespace tabsolve
