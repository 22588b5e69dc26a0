// Signs an update archive for the feed: prints the enclosure's attributes (length and Ed25519 signature) for
// the item that offers it. The private key is read from a file and never printed.
#include <cctype>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "Runtime/Files.hpp"
#include "UpdateServer/FeedText.hpp"
#include "Updater/Signature.hpp"

namespace {

constexpr const char* usage = R"(usage: zorvel-sign-update ARCHIVE --key KEYFILE [--url URL]
       zorvel-sign-update --generate-key KEYFILE
       zorvel-sign-update --public-key KEYFILE

Prints the enclosure attributes of an update archive signed with the private key in KEYFILE, escaped for
the feed's XML:
  url="URL" length="BYTES" zu:edSignature="SIGNATURE"
--generate-key writes a new private key to KEYFILE (readable by you only) and prints its public key, the
value of the app's "UpdaterPublicKey" information entry. --public-key prints that value again.
)";

std::optional<updater::SigningKey> readKey(const std::filesystem::path& file) {
    auto text = rt::files::read(file);
    if (!text) {
        std::cerr << "zorvel-sign-update: cannot read the key file " << file << "\n";
        return std::nullopt;
    }
    while (!text->empty() && std::isspace(static_cast<unsigned char>(text->back()))) text->pop_back();
    auto key = updater::SigningKey::fromBase64(*text);
    if (!key) std::cerr << "zorvel-sign-update: " << file << " holds no private key\n";
    return key;
}

int generate(const std::filesystem::path& file) {
    if (std::filesystem::exists(file)) {
        std::cerr << "zorvel-sign-update: " << file << " exists; not replacing a key\n";
        return 1;
    }
    auto key = updater::SigningKey::generate();
    try {
        rt::files::writeAtomicallyOwnerOnly(file, key.base64() + "\n");
    } catch (const std::filesystem::filesystem_error& failure) {
        std::cerr << "zorvel-sign-update: cannot write the key file " << file << ": " << failure.code().message()
                  << "\n";
        return 1;
    }
    std::cout << key.publicKey().base64() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::filesystem::path> archive, keyFile;
    std::optional<std::string> url;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        bool hasValue = i + 1 < argc;
        if ((argument == "--generate-key" || argument == "--public-key") && hasValue) {
            std::filesystem::path file = argv[++i];
            if (argument == "--generate-key") return generate(file);
            auto key = readKey(file);
            if (!key) return 1;
            std::cout << key->publicKey().base64() << "\n";
            return 0;
        }
        if (argument == "--key" && hasValue) {
            keyFile = argv[++i];
        } else if (argument == "--url" && hasValue) {
            url = argv[++i];
        } else if (argument.starts_with("-") || archive) {
            std::cout << usage;
            return argument == "--help" || argument == "-h" ? 0 : 2;
        } else {
            archive = argument;
        }
    }
    if (!archive || !keyFile) {
        std::cout << usage;
        return 2;
    }
    auto key = readKey(*keyFile);
    if (!key) return 1;
    auto signature = key->signFile(*archive);
    if (!signature) {
        std::cerr << "zorvel-sign-update: cannot read " << *archive << "\n";
        return 1;
    }
    std::cout << updatefixtures::enclosureAttributes(
                     {url.value_or(""), std::filesystem::file_size(*archive), "", *signature})
              << "\n";
    return 0;
}
