#include "Runtime/MainThread.hpp"

#include <cstdio>
#include <cstdlib>

namespace rt::detail {

void assertMainThread(const MainLoop& loop, std::source_location where) {
    if (loop.isMainThread()) return;
    std::fprintf(stderr, "%s: %s runs on the main loop only, and was called from another thread\n",
                 describe(where).c_str(), where.function_name());
    std::abort();
}

}  // namespace rt::detail
