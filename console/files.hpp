// Opening the files a run reads.
#pragma once

#include <istream>
#include <memory>
#include <string>

namespace console {

// Opens an existing file for reading; raises "file not found" (F6416) for
// READ(name) when it does not exist or is a directory, "cannot open file"
// when it cannot be read.
std::unique_ptr<std::istream> open_input_file(const std::string& name);

}  // namespace console
