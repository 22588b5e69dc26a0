#include <gtest/gtest.h>

#include <sys/stat.h>

#include "Runtime/Files.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Updater/ArchiveExtractor.hpp"
#include "UpdateServer/ArchiveBuilder.hpp"

namespace {

namespace fs = std::filesystem;
using updatefixtures::ArchiveBuilder;
using updater::ExtractionFailure;

class ArchiveExtractorTest : public ::testing::Test {
protected:
    std::optional<ExtractionFailure> extract(const ArchiveBuilder& builder,
                                                   ArchiveBuilder::Format format = ArchiveBuilder::Format::tarGzip,
                                                   updater::ExtractionLimits limits = {}) {
        auto archive = folder / "archive";
        builder.write(archive, format);
        fs::remove_all(destination());
        fs::create_directories(destination());
        return updater::extractArchive(archive, destination(), limits, [this](double f) { progress.push_back(f); });
    }
    fs::path destination() const { return folder / "unpacked"; }
    bool nothingOutside() const {
        return !fs::exists(folder / "escaped") && !fs::exists("/tmp/zorvel-escaped") &&
               !fs::exists(folder / "Other.app");
    }

    testsupport::TemporaryFolder folder;
    std::vector<double> progress;
};

TEST_F(ArchiveExtractorTest, UnpacksAnAppWithItsModesAndInnerLinks) {
    for (auto format : {ArchiveBuilder::Format::tarGzip, ArchiveBuilder::Format::zip}) {
        progress.clear();
        ArchiveBuilder app;
        app.app("Zorvel", {{"CFBundleVersion", "2"}})
            .symlink("Zorvel.app/Contents/Current", "MacOS")
            .symlink("Zorvel.app/Contents/MacOS/Up", "../Info.json");
        auto done = extract(app, format);
        ASSERT_FALSE(done) << done->reason;
        auto info = rt::files::read(destination() / "Zorvel.app/Contents/Info.json");
        ASSERT_TRUE(info);
        EXPECT_NE(info->find("\"CFBundleVersion\""), std::string::npos);
        auto program = fs::status(destination() / "Zorvel.app/Contents/MacOS/Zorvel").permissions();
        EXPECT_NE(program & fs::perms::owner_exec, fs::perms::none);
        EXPECT_TRUE(fs::is_symlink(destination() / "Zorvel.app/Contents/Current"));
        ASSERT_FALSE(progress.empty());
        EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    }
}

TEST_F(ArchiveExtractorTest, RefusesHostileEntries) {
    struct Row {
        const char* name;
        ArchiveBuilder archive;
    };
    auto app = [] { return ArchiveBuilder().app("Zorvel", {}); };
    const Row rows[] = {
        {"absolute path", app().file("/tmp/zorvel-escaped", "x")},
        {"dot-dot", app().file("Zorvel.app/../escaped", "x")},
        {"dot-dot first", app().file("../escaped", "x")},
        {"link to an absolute path", app().symlink("Zorvel.app/etc", "/etc")},
        {"link leaving the app", app().symlink("Zorvel.app/Contents/out", "../../escaped")},
        {"link to a sibling app", app().symlink("Zorvel.app/sib", "../Other.app")},
        {"hard link", app().hardlink("Zorvel.app/hard", "Zorvel.app/Contents/Info.json")},
        {"device", app().device("Zorvel.app/null")},
        {"set-uid", app().file("Zorvel.app/Contents/MacOS/root", "x", 04755)},
        {"set-gid", app().file("Zorvel.app/Contents/MacOS/group", "x", 02755)},
        {"two top folders", app().file("Other.app/x", "x")},
    };
    for (const auto& row : rows) {
        auto failure = extract(row.archive);
        ASSERT_TRUE(failure) << row.name;
        EXPECT_EQ(failure->kind, ExtractionFailure::Kind::refused) << row.name << ": " << failure->reason;
        EXPECT_TRUE(nothingOutside()) << row.name;
    }
}

TEST_F(ArchiveExtractorTest, StopsAtTheSizeAndEntryLimits) {
    updater::ExtractionLimits small{.maximumBytes = 1000, .maximumEntries = 6};
    auto tooLarge = extract(ArchiveBuilder().app("Zorvel", {}).largeFile("Zorvel.app/big", 1001),
                            ArchiveBuilder::Format::tarGzip, small);
    ASSERT_TRUE(tooLarge);
    EXPECT_EQ(tooLarge->kind, ExtractionFailure::Kind::refused);

    ArchiveBuilder many;
    many.app("Zorvel", {});
    for (int i = 0; i < 3; ++i) many.file("Zorvel.app/f" + std::to_string(i), "x");
    auto tooMany = extract(many, ArchiveBuilder::Format::tarGzip, small);
    ASSERT_TRUE(tooMany);
    EXPECT_EQ(tooMany->kind, ExtractionFailure::Kind::refused);
}

TEST_F(ArchiveExtractorTest, DamagedOrForeignBytesAreUnreadable) {
    auto archive = folder / "archive";
    ArchiveBuilder().app("Zorvel", {}).largeFile("Zorvel.app/big", 100000).write(archive);
    auto bytes = *rt::files::read(archive);
    for (std::string damaged : {bytes.substr(0, bytes.size() / 2), std::string("plain text, not an archive"),
                                std::string()}) {
        rt::files::writeAtomically(archive, damaged);
        fs::create_directories(destination());
        auto failure = updater::extractArchive(archive, destination(), {}, {});
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind, ExtractionFailure::Kind::unreadable) << failure->reason;
        fs::remove_all(destination());
    }
}

}  // namespace
