#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Files.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Sim/SystemLog.hpp"
#include "Support/TemporaryFolder.hpp"
#include "ZorvelCore/StoreFile.hpp"

// A data folder in a temporary folder, a virtual clock, store health that records events (as from an app
// bundle) and a system log to read, with every store write reported to `writes`.
struct StoreFixture : ::testing::Test {
    testsupport::TemporaryFolder folder;
    rt::VirtualLoop loop;
    zorvel::ZorvelPaths paths = zorvel::ZorvelPaths::at(folder.path() / "Zorvel");
    std::shared_ptr<zorvel::StoreHealth> health =
        std::make_shared<zorvel::StoreHealth>(zorvel::AppEvents(paths, "/Applications/Zorvel.app", loop));
    std::shared_ptr<sim::SystemLog> systemLog = std::make_shared<sim::SystemLog>();
    std::vector<std::pair<std::string, std::optional<std::string>>> writes;

    StoreFixture() {
        health->setWriteListener([this](const std::string& file, const std::optional<std::string>& failure) {
            writes.emplace_back(file, failure);
        });
    }

    zorvel::StoreEnvironment environment() { return {paths, health, systemLog, loop}; }
    std::filesystem::path dataFile(const std::string& name) { return folder.path() / "Zorvel" / name; }
    void putFile(const std::string& name, std::string_view bytes) {
        std::filesystem::create_directories(folder.path() / "Zorvel");
        rt::files::writeAtomically(dataFile(name), bytes);
    }
    std::optional<std::string> readFile(const std::string& name) { return rt::files::read(dataFile(name)); }
};
