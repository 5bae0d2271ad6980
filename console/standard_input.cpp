// console: the one read of a byte stream that a web page supplies.
#include "console/standard_input.hpp"

#include <unistd.h>

#include <cerrno>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's answer: the count of bytes put at `buffer` (its next line, or
// as much of it as fits), 0 at the end of the input, or -2 where no page
// supplies standard input (under node, whose descriptor is read directly).
// The page's build lets the run wait here for the user's next line.
// clang-format off
EM_JS(int, lps_read_input, (char* buffer, int size), {
  return Module["lpsReadInput"] ? Module["lpsReadInput"](buffer, size) : -2;
});
// clang-format on
#endif

namespace console {

#ifdef __EMSCRIPTEN__
namespace {
// The most a page hands over at once (an int, as the page's call takes it);
// only the page's build reads from a page.
constexpr std::size_t kMaxPageRead = std::size_t{1} << 20;
}  // namespace
#endif

ssize_t read_input(int fd, char* buffer, std::size_t size) {
#ifdef __EMSCRIPTEN__
  if (fd == 0) {
    const int n = lps_read_input(buffer, static_cast<int>(size < kMaxPageRead ? size : kMaxPageRead));
    if (n >= 0) return n;
    if (n != -2) {
      errno = EIO;
      return -1;
    }
  }
#endif
  return ::read(fd, buffer, size);
}

}  // namespace console
