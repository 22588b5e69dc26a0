#pragma once

#include <string>
#include <vector>

namespace updatefixtures {

// A certificate made on the spot with OpenSSL's libcrypto, for a loopback server that a test (or the
// developer's feed server) trusts on purpose: an EC P-256 key, valid for a day, for the names given (DNS
// names and IP addresses), its own issuer.
struct SelfSignedCertificate {
    std::string certificatePem;
    std::string privateKeyPem;

    // Throws std::runtime_error when OpenSSL fails.
    static SelfSignedCertificate make(const std::vector<std::string>& names);
};

}  // namespace updatefixtures
