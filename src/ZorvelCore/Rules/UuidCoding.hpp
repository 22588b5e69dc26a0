#pragma once

#include "Runtime/Json.hpp"
#include "Runtime/Uuid.hpp"

namespace zorvel {

// A UUID's 36-character text; either case reads. Throws rt::json::DecodeError.
rt::Uuid uuidFromJson(const rt::json::Reader& reader);

}  // namespace zorvel
