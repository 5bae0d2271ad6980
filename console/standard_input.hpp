// console: the one read of a byte stream that a web page supplies.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace console {

// Reads up to `size` bytes of descriptor `fd` into `buffer`, as read(2)
// does: the count, 0 at the end, -1 with errno on a failure. Built for a web
// page, standard input is what the page hands over: the user's next line
// once it is typed, the run waiting for it meanwhile.
ssize_t read_input(int fd, char* buffer, std::size_t size);

}  // namespace console
