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
    // The function's qualified name alone: no return type, and no parameters (a coroutine's spell out its
    // frame type).
    std::string_view function = where.function_name();
    function = function.substr(0, function.find('('));
    if (auto space = function.rfind(' '); space != std::string_view::npos) function.remove_prefix(space + 1);
    return "unexpected error in " + std::string(function) + " (" + describe(where) + "): " + what;
}

}  // namespace rt
