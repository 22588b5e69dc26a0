// A name from outside placed in a sentence of ours (a network, an app, an item's title, a display, a file):
// whatever its bytes, what the sentence holds is valid UTF-8 without control characters, and every isolate or
// embedding it opens is closed inside it, so nothing of it reaches the words after it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "RoundTrip.hpp"
#include "Runtime/Utf8.hpp"
#include "ZorvelCore/UnicodeText.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    const std::string held = zorvel::unicode::isolated(name);
    ZORVEL_FUZZ_CHECK(rt::isValidUtf8(held));
    // The isolates, counted as UAX #9 matches them: a pop ends the innermost open one.
    int open = 0;
    const auto length = static_cast<std::int32_t>(held.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(held.data(), i, length, c);
        ZORVEL_FUZZ_CHECK(u_charType(c) != U_CONTROL_CHAR && u_charType(c) != U_PARAGRAPH_SEPARATOR);
        const auto direction = u_charDirection(c);
        if (direction == U_LEFT_TO_RIGHT_ISOLATE || direction == U_RIGHT_TO_LEFT_ISOLATE ||
            direction == U_FIRST_STRONG_ISOLATE)
            ++open;
        if (direction == U_POP_DIRECTIONAL_ISOLATE) {
            ZORVEL_FUZZ_CHECK(open > 0);
            --open;
        }
        const bool embeds = direction == U_LEFT_TO_RIGHT_EMBEDDING || direction == U_RIGHT_TO_LEFT_EMBEDDING ||
                            direction == U_LEFT_TO_RIGHT_OVERRIDE || direction == U_RIGHT_TO_LEFT_OVERRIDE;
        // An embedding or override stays inside an isolate, which closes it at its end.
        if (embeds) ZORVEL_FUZZ_CHECK(open > 0);
        // The whole name is one isolate when it is isolated at all.
        if (open == 0 && i < length && held.starts_with("\u2068")) ZORVEL_FUZZ_CHECK(false);
    }
    ZORVEL_FUZZ_CHECK(open == 0);
    return 0;
}
