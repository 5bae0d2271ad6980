// Fuzz target: one whole run of a program with the fuzzed bytes as its
// standard input (tabsolve, flowcut) or as its model file (modconv).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include FUZZ_RUN_HEADER

namespace {

// A private directory for the model and MPS files of modconv runs.
const std::string& work_dir() {
  static const std::string dir = [] {
    char tmpl[] = "/tmp/fuzz-modconv.XXXXXX";
    const char* d = ::mkdtemp(tmpl);
    return std::string(d != nullptr ? d : "/tmp");
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ostringstream out;
  std::ostringstream err;
  int status = 0;
  if (FUZZ_INPUT_IS_FILE) {
    const std::string model = work_dir() + "/model.lp";
    const std::string mps = work_dir() + "/model.mps";
    std::remove(mps.c_str());
    {
      std::ofstream f(model, std::ios::binary | std::ios::trunc);
      f << bytes;
    }
    std::istringstream in;
    status = FUZZ_RUN({model, mps}, in, out, err, false);
    // A failing run must not leave an MPS file.
    if (status != 0 || out.str().find(" ---> $VARIABLES") == std::string::npos) {
      if (status != 0 && ::access(mps.c_str(), F_OK) == 0) __builtin_trap();
    }
  } else {
    std::istringstream in(bytes);
    status = FUZZ_RUN({}, in, out, err, false);
  }
  if (status != 0 && status != 1) __builtin_trap();
  return 0;
}
