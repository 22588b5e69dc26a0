#include "ZorvelCore/DeviceIdentity.hpp"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "Runtime/Files.hpp"
#include "Runtime/Uuid.hpp"
#include "ZorvelCore/UnicodeText.hpp"

namespace zorvel::DeviceIdentity {

namespace {

// A stable fingerprint (64-bit FNV-1a), so the folder never holds the hardware identifier itself.
std::string fingerprint(const std::string& hardware) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : hardware) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

void rememberHost(const StoreEnvironment& environment, const std::optional<std::string>& host) {
    if (!host) return;
    try {
        rt::files::writeAtomically(environment.paths.file(hostFile), *host);
    } catch (const std::exception&) {
        // Without it the id is simply taken as this Mac's again at the next launch.
    }
}

}  // namespace

std::string workOut(const StoreEnvironment& environment, const platform::HostIdentity& identity) {
    const auto hardware = identity.hardwareIdentifier();
    const std::optional<std::string> host = hardware ? std::optional(fingerprint(*hardware)) : std::nullopt;

    if (auto text = rt::files::read(environment.paths.file(idFile)); text && !text->empty()) {
        const std::string id = unicode::trimmed(*text, unicode::Trim::whitespaceAndNewlines);
        const auto recordedHost = rt::files::read(environment.paths.file(hostFile));
        const bool madeElsewhere = host && recordedHost && *recordedHost != *host;
        if (!madeElsewhere) {
            if (!recordedHost) rememberHost(environment, host);
            return id;
        }
    }

    const std::string id = rt::Uuid::random().string();
    try {
        rt::files::writeAtomically(environment.paths.file(idFile), id);
    } catch (const std::exception& e) {
        const std::string problem = storefile::writeFailure(std::string(idFile), e);
        environment.systemLog->write("Zorvel: could not save device-id: " + problem);
        environment.health->noteWrite(std::string(idFile), problem);
        return id;
    }
    environment.health->noteWrite(std::string(idFile), std::nullopt);
    rememberHost(environment, host);
    return id;
}

std::string deviceName(const platform::HostIdentity& identity) {
    auto name = identity.localizedName();
    return name && !name->empty() ? *name : "This Mac";
}

}  // namespace zorvel::DeviceIdentity
