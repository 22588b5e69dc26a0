#pragma once

#include <map>
#include <optional>
#include <string>

#include "Platform/MainBundle.hpp"

namespace zorvel::testing {

class TestBundle final : public platform::MainBundle {
public:
    TestBundle(std::filesystem::path path, std::optional<std::string> identifier)
        : path_(std::move(path)), identifier_(std::move(identifier)) {}

    std::filesystem::path bundlePath() const override { return path_; }
    std::optional<std::string> bundleIdentifier() const override { return identifier_; }
    std::optional<std::string> infoValue(const std::string& key) const override {
        auto entry = info.find(key);
        if (entry == info.end()) return std::nullopt;
        return entry->second;
    }

    static TestBundle application() {
        return TestBundle("/Applications/Zorvel.app", "com.tamblewick.zorvel");
    }
    static TestBundle bareExecutable() { return TestBundle("/Users/dev/build/zorvel", std::nullopt); }

    // The information entries ("CFBundleShortVersionString"); none by default.
    std::map<std::string, std::string> info;

private:
    std::filesystem::path path_;
    std::optional<std::string> identifier_;
};

}  // namespace zorvel::testing
