#include "UpdateServer/FeedText.hpp"

namespace updatefixtures {

std::string xmlEscaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string enclosureAttributes(const updater::Enclosure& enclosure) {
    std::string attributes;
    auto add = [&](std::string_view name, std::string_view value) {
        if (!attributes.empty()) attributes += ' ';
        attributes.append(name).append("=\"").append(xmlEscaped(value)).append("\"");
    };
    if (!enclosure.url.empty()) add("url", enclosure.url);
    if (enclosure.length) add("length", std::to_string(*enclosure.length));
    if (!enclosure.type.empty()) add("type", enclosure.type);
    if (enclosure.signature) add("zu:edSignature", *enclosure.signature);
    return attributes;
}

}  // namespace updatefixtures
