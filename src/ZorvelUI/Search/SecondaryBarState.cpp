#include "ZorvelUI/Search/SecondaryBarState.hpp"

#include "Runtime/Files.hpp"
#include "Runtime/Json.hpp"

namespace zorvel::SecondaryBarState {

std::string encode(const State& state) {
    auto frame = rt::json::Value::array();
    if (state.frame)
        frame = {state.frame->origin.x, state.frame->origin.y, state.frame->size.width, state.frame->size.height};
    rt::json::Value value{{"visible", state.visible},
                          {"includesAlwaysHidden", state.includesAlwaysHidden},
                          {"frame", frame},
                          {"items", state.items}};
    return rt::json::write(value, rt::json::Style::pretty);
}

void write(const std::filesystem::path& folder, const State& state) {
    try {
        if (!std::filesystem::is_directory(folder)) return;
        rt::files::writeAtomically(folder / fileName, encode(state));
    } catch (const std::exception&) {
        // Nothing in the program reads the file; a write that fails is simply skipped.
    }
}

}  // namespace zorvel::SecondaryBarState
