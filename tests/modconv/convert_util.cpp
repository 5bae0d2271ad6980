// Test helper: whole modconv runs in process.
#include "convert_util.hpp"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "modconv/run.hpp"
#include "temp_dir.hpp"

namespace modconv_test {

// Each call works in its own directory, so an output file found there was written by this run; a
// run that stops before writing leaves mps without a value.
Outcome convert(const std::string& model, bool terminal, bool english) {
  const lps_test::TempDir dir("modconv_test");
  const std::filesystem::path mps_path = dir / "out.mps";
  std::istringstream in(model);
  std::ostringstream out;
  std::ostringstream err;
  Outcome o;
  std::vector<std::string> args{"CON", mps_path.string()};
  if (english) args.insert(args.begin(), {"--lang", "en"});
  o.status = modconv::run(args, in, out, err, terminal);
  o.out = out.str();
  o.err = err.str();
  if (std::filesystem::exists(mps_path)) {
    std::ifstream f(mps_path, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    o.mps = ss.str();
  }
  return o;
}

std::string console_lines(std::initializer_list<std::string> records) {
  std::string s;
  bool open = false;
  for (const std::string& r : records) {
    // A line end is written only once the next record comes, and the last record is closed after
    // the loop. With no records the Stop line stands alone.
    if (open) s += "\r\n";
    // Drops the line-control blank; substr(1) throws on an empty record.
    s += r.substr(1);
    open = true;
  }
  if (open) s += "\r\n";
  return s + "Stop - Program terminated.\r\n";
}

}  // namespace modconv_test
