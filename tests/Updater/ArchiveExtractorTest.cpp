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

// Links that each name the one before and "..": as text all stay in "Zorvel.app/Contents", followed they
// climb as far as "/".
ArchiveBuilder climbingChain(ArchiveBuilder archive, int links) {
    archive.symlink("Zorvel.app/Contents/l0", "..");
    for (int i = 1; i <= links; ++i)
        archive.symlink("Zorvel.app/Contents/l" + std::to_string(i), "l" + std::to_string(i - 1) + "/..");
    return archive;
}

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
               !fs::exists(folder / "Other.app") && linksStayInside();
    }
    // No link left in the destination leads out of it, as the file system follows links.
    bool linksStayInside() const {
        auto root = fs::canonical(destination());
        for (const auto& entry : fs::recursive_directory_iterator(destination())) {
            std::error_code loops;
            auto relative = fs::weakly_canonical(entry.path(), loops).lexically_relative(root);
            if (!loops && (relative.empty() || *relative.begin() == "..")) return false;
        }
        return true;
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
            .symlink("Zorvel.app/Contents/MacOS/Up", "../Info.json")
            .symlink("Zorvel.app/Contents/Program", "Current/Zorvel");  // through the link before, still inside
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
        // Each link's text stays inside; followed through the one before, each climbs a folder higher.
        {"links climbing through earlier links", climbingChain(app(), 40)},
        {"a link that a later link sends out",
         app().symlink("Zorvel.app/Contents/out", "later/../..").symlink("Zorvel.app/Contents/later", "..")},
        {"a file behind a link", app().symlink("Zorvel.app/Contents/up", "..").file("Zorvel.app/Contents/up/x", "x")},
        {"a folder behind a link", app().symlink("Zorvel.app/Contents/up", "..").folder("Zorvel.app/Contents/up/d")},
        {"a link to itself", app().symlink("Zorvel.app/Contents/loop", "loop")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto failure = extract(row.archive);
        EXPECT_TRUE(nothingOutside());
        if (!failure) {
            ADD_FAILURE() << "unpacked";
            continue;
        }
        EXPECT_EQ(failure->kind, ExtractionFailure::Kind::refused) << failure->reason;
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
