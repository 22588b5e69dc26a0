#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace updater {

// Update archives are signed with Ed25519 in its prehashed form (Ed25519ph), so that a check streams the
// archive through a fixed buffer however large it is. Keys and signatures travel as base64.

class PublicKey {
public:
    static constexpr std::size_t size = 32;

    // None unless the text is base64 of 32 bytes that are a valid Ed25519 point.
    static std::optional<PublicKey> fromBase64(std::string_view text);
    std::string base64() const;
    const std::array<unsigned char, size>& bytes() const { return bytes_; }

private:
    explicit PublicKey(const std::array<unsigned char, size>& bytes) : bytes_(bytes) {}
    friend class SigningKey;
    std::array<unsigned char, size> bytes_{};
};

enum class SignatureCheck {
    valid,
    // The signature is not base64 of 64 bytes.
    malformed,
    // The file does not match the signature under the key.
    mismatch,
    // The file could not be read.
    unreadable,
};

// Checks the whole file against the signature. Any thread.
SignatureCheck verifyFileSignature(const std::filesystem::path& file, std::string_view signatureBase64,
                                   const PublicKey& key);

// The private half, for the signing tool and the tests: a 32-byte seed, stored as base64.
class SigningKey {
public:
    ~SigningKey();
    SigningKey(const SigningKey&) = default;
    SigningKey& operator=(const SigningKey&) = default;

    static SigningKey generate();
    static std::optional<SigningKey> fromBase64(std::string_view seed);
    std::string base64() const;
    PublicKey publicKey() const;
    // The signature of the file as base64; none when it cannot be read.
    std::optional<std::string> signFile(const std::filesystem::path& file) const;

private:
    SigningKey() = default;
    void derive();
    std::array<unsigned char, 32> seed_{};
    std::array<unsigned char, 64> secret_{};
    std::array<unsigned char, PublicKey::size> public_{};
};

}  // namespace updater
