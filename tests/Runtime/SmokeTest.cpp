#include <gtest/gtest.h>
#include "Runtime/Runtime.hpp"
#include "Runtime/VirtualLoop.hpp"
TEST(Smoke, Builds) { rt::VirtualLoop loop; SUCCEED(); }
