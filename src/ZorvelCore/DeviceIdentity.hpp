#pragma once

#include <string>

#include "Platform/HostIdentity.hpp"
#include "ZorvelCore/StoreFile.hpp"

namespace zorvel {

// Who this Mac is in the sync bundles it writes: the id kept in "device-id" (made once, a random upper-case
// UUID) and the name the system shows. A data folder copied to another Mac (a migration, a restored backup)
// carries the first Mac's id along; "device-id-host" remembers a fingerprint of the hardware that the id
// belongs to, so that the other Mac makes an id of its own and the two still take in each other's bundles.
namespace DeviceIdentity {

inline constexpr std::string_view idFile = "device-id";
inline constexpr std::string_view hostFile = "device-id-host";

// Worked out once per run. Saving a new id reports to store health like a store write; an id that could not
// be saved still serves for this run.
std::string workOut(const StoreEnvironment& environment, const platform::HostIdentity& host);

// The computer's name, or "This Mac".
std::string deviceName(const platform::HostIdentity& host);

}  // namespace DeviceIdentity

}  // namespace zorvel
