#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sim {

// Certificates the simulated Mac's owner added to the system's trusted roots (as with Keychain Access), kept
// in the home's "Library/Keychains/Trusted Roots.pem". Programs on this Mac trust them with the system's
// own; nothing in a program adds to them.
namespace TrustedRoots {

std::filesystem::path file(const std::filesystem::path& home);
// The added roots, in PEM; none when there are none.
std::vector<std::string> read(const std::filesystem::path& home);
// Adds one root in PEM. Throws std::filesystem::filesystem_error.
void add(const std::filesystem::path& home, const std::string& certificatePem);

}  // namespace TrustedRoots

}  // namespace sim
