// Placeholder until the peer check is written.
#include <gtest/gtest.h>
