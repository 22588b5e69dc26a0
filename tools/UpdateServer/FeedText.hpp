#pragma once

#include <string>
#include <string_view>

#include "Updater/FeedItem.hpp"

namespace updatefixtures {

// Escapes text for XML content and attribute values.
std::string xmlEscaped(std::string_view text);

// The attributes of an <enclosure> element, each only when the enclosure has it, escaped:
// url="…" length="…" type="…" zu:edSignature="…" (with "zu" the prefix of the updates' namespace).
std::string enclosureAttributes(const updater::Enclosure& enclosure);

}  // namespace updatefixtures
