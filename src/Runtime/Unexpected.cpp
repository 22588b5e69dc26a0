#include "Runtime/Unexpected.hpp"

#include "Runtime/MainLoop.hpp"

namespace rt {

std::string describeUnexpected(std::exception_ptr exception, std::source_location where) {
    std::string what = "an exception of an unknown type";
    try {
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    return "unexpected error in " + std::string(where.function_name()) + " (" + describe(where) + "): " + what;
}

}  // namespace rt
