#include "ZorvelCore/UnicodeText.hpp"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <memory>

#include "Runtime/Utf8.hpp"

namespace zorvel::unicode {

namespace {

icu::UnicodeString fromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

bool isNewline(UChar32 c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isAscii(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

// Making a break iterator loads its rules, which costs far more than a short text's walk: one per thread,
// reset for each text.
icu::BreakIterator* characterBreaks() {
    thread_local const std::unique_ptr<icu::BreakIterator> breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_FAILURE(status) ? nullptr : std::move(made);
    }();
    return breaks.get();
}

bool inTrimSet(UChar32 c, Trim set) {
    if (c < 0) return false;
    if (c == 0x09 || u_charType(c) == U_SPACE_SEPARATOR) return true;
    return set == Trim::whitespaceAndNewlines && isNewline(c);
}

}  // namespace

std::string lowercased(std::string_view text) {
    if (isAscii(text)) {
        std::string out(text);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return out;
    }
    icu::UnicodeString u = fromUtf8(text);
    u.toLower(icu::Locale::getRoot());
    return toUtf8(u);
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    if (text.empty()) return result;
    if (isAscii(text)) {
        // In ASCII only a carriage return and line feed pair make one character.
        result.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            const std::size_t length = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
            result.emplace_back(text.substr(i, length));
            i += length - 1;
        }
        return result;
    }
    const icu::UnicodeString u = fromUtf8(text);
    icu::BreakIterator* breaks = characterBreaks();
    if (!breaks) {
        // Without break data every scalar stands alone.
        for (std::int32_t i = 0; i < u.length();) {
            const std::int32_t next = u.moveIndex32(i, 1);
            result.push_back(toUtf8(icu::UnicodeString(u, i, next - i)));
            i = next;
        }
        return result;
    }
    breaks->setText(u);
    std::int32_t start = breaks->first();
    for (std::int32_t end = breaks->next(); end != icu::BreakIterator::DONE;
         start = end, end = breaks->next())
        result.push_back(toUtf8(icu::UnicodeString(u, start, end - start)));
    return result;
}

std::string decomposed(std::string_view text) {
    if (isAscii(text)) return std::string(text);  // ASCII has no decomposition
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) return std::string(text);
    icu::UnicodeString out = nfd->normalize(fromUtf8(text), status);
    if (U_FAILURE(status)) return std::string(text);
    return toUtf8(out);
}

bool canonicallyEqual(std::string_view a, std::string_view b) {
    return a == b || decomposed(a) == decomposed(b);
}

bool isLetterOrNumber(std::string_view character) {
    if (character.empty()) return false;
    if (const auto c = static_cast<unsigned char>(character.front()); c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    std::int32_t i = 0;
    UChar32 c;
    U8_NEXT(character.data(), i, static_cast<std::int32_t>(character.size()), c);
    if (c < 0) return false;
    return u_hasBinaryProperty(c, UCHAR_ALPHABETIC) ||
           u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

std::string trimmed(std::string_view text, Trim set) {
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t begin = 0;
    while (begin < length) {
        std::int32_t next = begin;
        UChar32 c;
        U8_NEXT(text.data(), next, length, c);
        if (!inTrimSet(c, set)) break;
        begin = next;
    }
    std::int32_t end = length;
    while (end > begin) {
        std::int32_t previous = end;
        UChar32 c;
        U8_PREV(text.data(), 0, previous, c);
        if (!inTrimSet(c, set)) break;
        end = previous;
    }
    return std::string(text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin)));
}

std::string isolated(std::string_view name) {
    constexpr std::string_view firstStrongIsolate = "\u2068", popIsolate = "\u2069";
    const std::string text = rt::repairedUtf8(name);
    const auto length = static_cast<std::int32_t>(text.size());
    std::string kept;
    bool reorders = false;
    int openIsolates = 0;
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t start = i;
        UChar32 c;
        U8_NEXT(text.data(), i, length, c);
        const auto type = u_charType(c);
        if (type == U_CONTROL_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR) {
            kept += ' ';
            continue;
        }
        switch (u_charDirection(c)) {
            case U_RIGHT_TO_LEFT:
            case U_RIGHT_TO_LEFT_ARABIC:
            case U_ARABIC_NUMBER:
            case U_LEFT_TO_RIGHT_EMBEDDING:
            case U_LEFT_TO_RIGHT_OVERRIDE:
            case U_RIGHT_TO_LEFT_EMBEDDING:
            case U_RIGHT_TO_LEFT_OVERRIDE:
            case U_POP_DIRECTIONAL_FORMAT: reorders = true; break;
            case U_LEFT_TO_RIGHT_ISOLATE:
            case U_RIGHT_TO_LEFT_ISOLATE:
            case U_FIRST_STRONG_ISOLATE:
                reorders = true;
                ++openIsolates;
                break;
            case U_POP_DIRECTIONAL_ISOLATE:
                reorders = true;
                // One with no isolate of the name's own to end would end ours.
                if (openIsolates == 0) continue;
                --openIsolates;
                break;
            default: break;
        }
        kept.append(text, static_cast<std::size_t>(start), static_cast<std::size_t>(i - start));
    }
    if (!reorders) return kept;
    for (; openIsolates > 0; --openIsolates) kept += popIsolate;
    return std::string(firstStrongIsolate) + kept + std::string(popIsolate);
}

}  // namespace zorvel::unicode
