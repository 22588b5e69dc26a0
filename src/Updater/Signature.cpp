#include "Updater/Signature.hpp"

#include <fstream>
#include <stdexcept>
#include <vector>

#include <sodium.h>

namespace updater {

namespace {

void initialiseSodium() {
    static const int ready = sodium_init();
    if (ready < 0) throw std::runtime_error("libsodium could not be initialised");
}

template <std::size_t N>
std::optional<std::array<unsigned char, N>> decode(std::string_view text) {
    initialiseSodium();
    std::array<unsigned char, N> bytes{};
    std::size_t length = 0;
    const char* end = nullptr;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    if (length != N || end != text.data() + text.size()) return std::nullopt;
    return bytes;
}

std::string encode(const unsigned char* bytes, std::size_t size) {
    initialiseSodium();
    std::string text(sodium_base64_encoded_len(size, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1);  // the terminating NUL
    return text;
}

// Feeds the whole file into the state; false when it cannot be read.
bool hashFile(const std::filesystem::path& file, crypto_sign_state& state) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::vector<char> buffer(1 << 20);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        auto got = in.gcount();
        if (got > 0)
            crypto_sign_update(&state, reinterpret_cast<const unsigned char*>(buffer.data()),
                               static_cast<unsigned long long>(got));
    }
    return in.eof() && !in.bad();
}

}  // namespace

std::optional<PublicKey> PublicKey::fromBase64(std::string_view text) {
    auto bytes = decode<size>(text);
    if (!bytes || crypto_core_ed25519_is_valid_point(bytes->data()) != 1) return std::nullopt;
    return PublicKey(*bytes);
}

std::string PublicKey::base64() const { return encode(bytes_.data(), bytes_.size()); }

SignatureCheck verifyFileSignature(const std::filesystem::path& file, std::string_view signatureBase64,
                                   const PublicKey& key) {
    auto signature = decode<crypto_sign_BYTES>(signatureBase64);
    if (!signature) return SignatureCheck::malformed;
    crypto_sign_state state;
    crypto_sign_init(&state);
    if (!hashFile(file, state)) return SignatureCheck::unreadable;
    if (crypto_sign_final_verify(&state, signature->data(), key.bytes().data()) != 0) return SignatureCheck::mismatch;
    return SignatureCheck::valid;
}

SigningKey::~SigningKey() {
    sodium_memzero(seed_.data(), seed_.size());
    sodium_memzero(secret_.data(), secret_.size());
}

SigningKey SigningKey::generate() {
    initialiseSodium();
    SigningKey key;
    randombytes_buf(key.seed_.data(), key.seed_.size());
    key.derive();
    return key;
}

std::optional<SigningKey> SigningKey::fromBase64(std::string_view seed) {
    auto bytes = decode<32>(seed);
    if (!bytes) return std::nullopt;
    SigningKey key;
    key.seed_ = *bytes;
    key.derive();
    return key;
}

void SigningKey::derive() { crypto_sign_seed_keypair(public_.data(), secret_.data(), seed_.data()); }

std::string SigningKey::base64() const { return encode(seed_.data(), seed_.size()); }

PublicKey SigningKey::publicKey() const { return PublicKey(public_); }

std::optional<std::string> SigningKey::signFile(const std::filesystem::path& file) const {
    crypto_sign_state state;
    crypto_sign_init(&state);
    if (!hashFile(file, state)) return std::nullopt;
    std::array<unsigned char, crypto_sign_BYTES> signature{};
    crypto_sign_final_create(&state, signature.data(), nullptr, secret_.data());
    return encode(signature.data(), signature.size());
}

}  // namespace updater
