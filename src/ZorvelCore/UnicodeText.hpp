#pragma once

#include <string>
#include <string_view>
#include <vector>

// Unicode-correct text steps (ICU) on UTF-8 strings; ill-formed bytes count as U+FFFD.
namespace zorvel::unicode {

// Full lower-case mapping, independent of the user's locale.
std::string lowercased(std::string_view text);

// The user-perceived characters (extended grapheme clusters), in order.
std::vector<std::string> characters(std::string_view text);

// Unicode canonical equivalence ("é" precomposed equals "e" with a combining accent).
bool canonicallyEqual(std::string_view a, std::string_view b);
// The canonical decomposition, for comparing many times against one text.
std::string decomposed(std::string_view text);

// Whether the character's first scalar is a letter (alphabetic) or has a numeric value.
bool isLetterOrNumber(std::string_view character);

enum class Trim {
    whitespace,             // space separators and tab; line breaks stay
    whitespaceAndNewlines,  // those and the line and paragraph separators
};
// The text without the set's scalars at either end; the bytes in between are untouched.
std::string trimmed(std::string_view text, Trim set);

// A name from outside (a network, an app, an item's title, a display, a file) as a sentence of ours holds it:
// line breaks, tabs and other control characters become spaces, and a name that could reorder the words
// around it (right-to-left letters, Arabic digits, direction controls) stands between U+2068 and U+2069 (first
// strong isolate and its pop), with its own isolates closed before the end and its unmatched pops dropped, so
// nothing of it reaches past the name. Other names come back as they are. Ill-formed bytes become U+FFFD.
std::string isolated(std::string_view name);

}  // namespace zorvel::unicode
