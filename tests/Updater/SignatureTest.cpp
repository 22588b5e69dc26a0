#include <gtest/gtest.h>

#include <fstream>

#include "Runtime/Files.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Updater/Signature.hpp"

namespace {

using updater::PublicKey;
using updater::SignatureCheck;
using updater::SigningKey;

class SignatureTest : public ::testing::Test {
protected:
    std::filesystem::path archive(const std::string& bytes) {
        auto path = folder / "archive";
        rt::files::writeAtomically(path, bytes);
        return path;
    }
    testsupport::TemporaryFolder folder;
    SigningKey key = SigningKey::generate();
};

TEST_F(SignatureTest, AcceptsTheSignedFileAndNothingElse) {
    std::string bytes(3 << 20, 'z');  // larger than the reading buffer
    auto path = archive(bytes);
    auto signature = key.signFile(path);
    ASSERT_TRUE(signature);
    EXPECT_EQ(verifyFileSignature(path, *signature, key.publicKey()), SignatureCheck::valid);

    bytes[bytes.size() / 2] ^= 1;
    archive(bytes);
    EXPECT_EQ(verifyFileSignature(path, *signature, key.publicKey()), SignatureCheck::mismatch);
    EXPECT_EQ(verifyFileSignature(folder / "absent", *signature, key.publicKey()), SignatureCheck::unreadable);
}

TEST_F(SignatureTest, AnotherKeyOrAShortOrGarbledSignatureFails) {
    auto path = archive("the update");
    auto signature = *key.signFile(path);
    EXPECT_EQ(verifyFileSignature(path, signature, SigningKey::generate().publicKey()), SignatureCheck::mismatch);
    EXPECT_EQ(verifyFileSignature(path, signature.substr(0, 40), key.publicKey()), SignatureCheck::malformed);
    EXPECT_EQ(verifyFileSignature(path, "not base64!", key.publicKey()), SignatureCheck::malformed);
    EXPECT_EQ(verifyFileSignature(path, signature + "AAAA", key.publicKey()), SignatureCheck::malformed);
}

TEST_F(SignatureTest, KeysTravelAsBase64AndOnlyValidPointsAreKeys) {
    auto again = SigningKey::fromBase64(key.base64());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->publicKey().base64(), key.publicKey().base64());
    auto parsed = PublicKey::fromBase64(key.publicKey().base64());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->bytes(), key.publicKey().bytes());

    EXPECT_FALSE(PublicKey::fromBase64(""));
    EXPECT_FALSE(PublicKey::fromBase64("c2hvcnQ="));
    EXPECT_FALSE(PublicKey::fromBase64(key.publicKey().base64() + " "));
    // 32 bytes that are not a point on the curve.
    EXPECT_FALSE(PublicKey::fromBase64("7P///////////////////////////////////////38="));
}

}  // namespace
