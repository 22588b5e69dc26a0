#pragma once

#include <exception>
#include <source_location>
#include <string>

namespace rt {

// One line about an exception that nothing expected, for the system log: where it was caught and what it
// said. Long-lived loops write it and go on instead of ending without a word.
std::string describeUnexpected(std::exception_ptr exception, std::source_location where);

}  // namespace rt
