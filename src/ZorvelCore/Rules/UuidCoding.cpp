#include "ZorvelCore/Rules/UuidCoding.hpp"

namespace zorvel {

rt::Uuid uuidFromJson(const rt::json::Reader& reader) {
    std::string text = reader.asString();
    auto uuid = rt::Uuid::parse(text);
    if (!uuid) reader.fail("Attempted to decode UUID from invalid UUID string.");
    return *uuid;
}

}  // namespace zorvel
