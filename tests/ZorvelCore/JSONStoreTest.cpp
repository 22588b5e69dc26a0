#include <sys/stat.h>

#include <cmath>

#include "StoreFixture.hpp"
#include "ZorvelCore/JSONStore.hpp"
#include "ZorvelCore/Settings.hpp"

namespace {

namespace fs = std::filesystem;
using zorvel::JSONStore;
using zorvel::Settings;
using SettingsStore = JSONStore<Settings>;

struct JSONStoreTest : StoreFixture {
    std::shared_ptr<SettingsStore> makeStore(Settings defaults = {}) {
        return SettingsStore::make(environment(), "settings.json", std::move(defaults), rt::seconds(0.4));
    }
    Settings withVersion(std::int64_t version) {
        Settings s;
        s.version = version;
        return s;
    }
};

TEST_F(JSONStoreTest, OlderFilesGetTheDefaultsTheyLackAtEveryDepth) {
    putFile("settings.json", R"({"version": 1, "liveLayout": false, "appearance": {"tintEnabled": true},
                                "unknownKey": [1, 2]})");
    auto store = makeStore();
    Settings expected;
    expected.liveLayout = false;
    expected.appearance.tintEnabled = true;
    EXPECT_EQ(store->value(), expected);
    EXPECT_EQ(health->loadedFromDisk(), std::set<std::string>{"settings.json"});
    EXPECT_TRUE(health->recovered().empty());
}

TEST_F(JSONStoreTest, AStoredListReplacesTheDefaultListWhole) {
    Settings defaults;
    defaults.seenPaneGuides = {"a", "b", "c"};
    putFile("settings.json", R"({"seenPaneGuides": ["z"]})");
    EXPECT_EQ(makeStore(defaults)->value().seenPaneGuides, std::vector<std::string>{"z"});
}

TEST_F(JSONStoreTest, MergeRulesForMismatchedShapes) {
    using zorvel::storefile::deepMerge;
    const rt::json::Value base = {{"a", {{"x", 1}, {"y", 2}}}, {"b", {1, 2}}, {"c", 3}};
    EXPECT_EQ(deepMerge(base, rt::json::parse(R"({"a": {"y": 5, "z": 6}, "b": [9], "c": null})")),
              rt::json::parse(R"({"a": {"x": 1, "y": 5, "z": 6}, "b": [9], "c": null})"));
    EXPECT_EQ(deepMerge(base, rt::json::parse(R"({"a": 7, "c": {"k": 1}})")),
              rt::json::parse(R"({"a": 7, "b": [1, 2], "c": {"k": 1}})"));
    EXPECT_EQ(deepMerge(base, rt::json::parse("[]")), rt::json::parse("[]"));
    EXPECT_EQ(SettingsStore::mergedWithDefaults("{\"version\": 3", Settings{}), std::nullopt);
    EXPECT_EQ(SettingsStore::mergedWithDefaults("\"text\"", Settings{}), std::nullopt);
}

TEST_F(JSONStoreTest, UnreadableFilesAreSetAsideRecordedAndReplacedByDefaults) {
    const std::string aside = "settings.json.unreadable-1767258000";
    for (const char* bytes :
         {"", "{\"version\": 1", "[]", R"({"windowTheme": "sepia"})", R"({"revealOnHover": null})"}) {
        SCOPED_TRACE(bytes);
        fs::remove_all(folder.path() / "Zorvel");
        health =
            std::make_shared<zorvel::StoreHealth>(zorvel::AppEvents(paths, "/Applications/Zorvel.app", loop));
        putFile("settings.json", bytes);

        auto store = makeStore(withVersion(7));
        EXPECT_EQ(store->value(), withVersion(7));
        EXPECT_FALSE(fs::exists(dataFile("settings.json")));
        EXPECT_EQ(readFile(aside), bytes);
        EXPECT_EQ(health->recovered(),
                  (std::vector<zorvel::StoreHealth::Recovered>{{"settings.json", dataFile(aside)}}));
        EXPECT_EQ(readFile("events.jsonl"),
                  "{\"aside\":\"" + aside +
                      "\",\"at\":\"2026-01-01T09:00:00Z\",\"file\":\"settings.json\","
                      "\"kind\":\"file-unreadable\"}\n");
    }
}

TEST_F(JSONStoreTest, ASecondSetAsideWithinTheSameSecondTakesAFreshName) {
    putFile("settings.json", "broken once");
    makeStore();
    putFile("settings.json", "broken twice");
    makeStore();
    EXPECT_EQ(readFile("settings.json.unreadable-1767258000"), "broken once");
    EXPECT_EQ(readFile("settings.json.unreadable-1767258000-2"), "broken twice");
    EXPECT_EQ(health->recovered().size(), 2u);
}

TEST_F(JSONStoreTest, AnUnreadableFileThatCannotBeMovedAsideIsKeptAndNeverOverwritten) {
    putFile("settings.json", "user data we cannot read");
    // Every name it could be moved to is taken.
    std::vector<fs::path> taken;
    for (int attempt = 1; attempt <= 50; ++attempt) {
        taken.push_back(zorvel::storefile::asideName(dataFile("settings.json"), loop.wallNow(), attempt));
        rt::files::writeAtomically(taken.back(), "older copy");
    }

    auto store = makeStore();
    EXPECT_EQ(store->value(), Settings{});
    EXPECT_EQ(health->keptUnreadable(), std::set<std::string>{"settings.json"});
    EXPECT_TRUE(health->recovered().empty());
    ASSERT_EQ(systemLog->lines().size(), 1u);
    EXPECT_EQ(systemLog->lines()[0], "Zorvel: could not read settings.json or move it aside: File exists");

    store->set(withVersion(2));
    loop.advance(rt::seconds(0.4));
    store->flush();
    EXPECT_EQ(readFile("settings.json"), "user data we cannot read");
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_TRUE(writes[0].second && writes[1].second);
    EXPECT_THROW(store->replaceAndFlush(withVersion(3)), std::runtime_error);
    EXPECT_EQ(readFile("settings.json"), "user data we cannot read");

    // Once a name is free the next write moves the file aside first.
    fs::remove(taken[20]);
    store->flush();
    EXPECT_EQ(readFile(taken[20].filename().string()), "user data we cannot read");
    EXPECT_EQ(SettingsStore::decodeStored(*readFile("settings.json"), Settings{}), withVersion(2));
    EXPECT_TRUE(health->keptUnreadable().empty());
    EXPECT_EQ(writes.back(),
              (std::pair<std::string, std::optional<std::string>>{"settings.json", std::nullopt}));
}

TEST_F(JSONStoreTest, ABurstOfChangesWritesOnceAfterTheQuietIntervalWithTheLastValue) {
    auto store = makeStore();
    for (int i = 1; i <= 10; ++i) {
        store->set(withVersion(i));
        loop.advance(rt::seconds(0.04));
    }
    EXPECT_EQ(store->value(), withVersion(10));
    loop.advance(rt::seconds(0.359));
    EXPECT_TRUE(writes.empty());
    loop.advance(rt::seconds(0.002));
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(SettingsStore::load(environment(), dataFile("settings.json"), Settings{}), withVersion(10));
    loop.advance(rt::seconds(5));
    EXPECT_EQ(writes.size(), 1u);
}

TEST_F(JSONStoreTest, FileBytesArePrettySortedWithEscapedSlashesAndNoFinalLineFeed) {
    auto store = makeStore();
    store->update([](Settings& s) {
        s.seenPaneGuides = {"a/b"};
        s.spacingBaselineSession = rt::Date{1.5};
    });
    store->flush();
    const std::string text = *readFile("settings.json");
    EXPECT_TRUE(text.starts_with("{\n  \"appearance\" : {\n    \"borderEnabled\" : false,")) << text;
    EXPECT_NE(text.find("\"seenPaneGuides\" : [\n    \"a\\/b\"\n  ],"), std::string::npos);
    EXPECT_NE(text.find("\"spacingBaselineSession\" : 1.5,"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\"version\" : 1,\n  \"windowTheme\" : \"system\"\n}"));
}

TEST_F(JSONStoreTest, FlushWritesAtOnceAndRetiresThePendingWrite) {
    auto store = makeStore();
    store->set(withVersion(4));
    store->flush();
    EXPECT_EQ(writes.size(), 1u);
    loop.advance(rt::seconds(1));
    EXPECT_EQ(writes.size(), 1u);
}

TEST_F(JSONStoreTest, ASaveOfTheBytesTheFileHoldsLeavesTheFileAndOneChangedOnDiskIsPutRight) {
    const auto inode = [this] {
        struct stat info {};
        EXPECT_EQ(::stat(dataFile("settings.json").c_str(), &info), 0);
        return info.st_ino;
    };
    auto store = makeStore();
    store->set(withVersion(4));
    store->flush();
    const std::string saved = *readFile("settings.json");
    const auto written = inode();

    store->set(withVersion(4));
    loop.advance(rt::seconds(0.4));
    makeStore()->flush();  // a later start that loaded the file and changed nothing
    EXPECT_EQ(inode(), written);
    EXPECT_EQ(writes.size(), 3u);  // each still reported as saved

    putFile("settings.json", R"({"version": 9})");
    store->set(withVersion(4));
    store->flush();
    EXPECT_EQ(readFile("settings.json"), saved);
}

TEST_F(JSONStoreTest, ReplaceAndFlushWritesBeforeTakingTheValueAndCancelsAnOlderPendingWrite) {
    auto store = makeStore();
    store->set(withVersion(4));
    store->replaceAndFlush(withVersion(5));
    loop.advance(rt::seconds(1));
    EXPECT_EQ(store->value(), withVersion(5));
    EXPECT_EQ(SettingsStore::load(environment(), dataFile("settings.json"), Settings{}), withVersion(5));
    EXPECT_TRUE(writes.empty());  // the replacement is not reported; the cancelled write never ran

    // Into a folder that does not exist: it throws and changes nothing, the pending write still runs.
    auto elsewhere = SettingsStore::make(environment(), "settings.json", Settings{}, rt::seconds(0.4),
                                         folder.path() / "missing");
    elsewhere->set(withVersion(6));
    EXPECT_THROW(elsewhere->replaceAndFlush(withVersion(7)), fs::filesystem_error);
    EXPECT_EQ(elsewhere->value(), withVersion(6));
    loop.advance(rt::seconds(0.4));
    EXPECT_EQ(SettingsStore::load(environment(), folder.path() / "missing/settings.json", Settings{}),
              withVersion(6));
}

TEST_F(JSONStoreTest, FailedWritesAreReportedAndRetriedByTheNextChange) {
    auto store = makeStore();
    fs::remove_all(folder.path() / "Zorvel");
    rt::files::writeAtomically(folder.path() / "Zorvel", "a file where the folder should be");
    store->set(withVersion(2));
    loop.advance(rt::seconds(0.4));
    ASSERT_EQ(writes.size(), 1u);
    ASSERT_TRUE(writes[0].second);
    EXPECT_TRUE(writes[0].second->starts_with("The file \u201csettings.json\u201d couldn\u2019t be saved: "));

    fs::remove(folder.path() / "Zorvel");
    store->set(withVersion(3));
    loop.advance(rt::seconds(0.4));
    EXPECT_EQ(writes.back().second, std::nullopt);
}

TEST_F(JSONStoreTest, TheWriteListenerMayUseTheStore) {
    auto store = makeStore();
    std::vector<std::int64_t> seen;
    health->setWriteListener([&](const std::string&, const std::optional<std::string>&) {
        seen.push_back(store->value().version);
    });
    store->set(withVersion(2));
    loop.advance(rt::seconds(0.4));
    store->set(withVersion(3));
    store->flush();
    EXPECT_EQ(seen, (std::vector<std::int64_t>{2, 3}));
}

TEST_F(JSONStoreTest, ANonFiniteNumberDoesNotStopLaterWrites) {
    auto store = makeStore();
    store->update([](Settings& s) { s.autoRehideSeconds = NAN; });
    store->flush();
    store->update([](Settings& s) { s.revealOnHover = true; });
    store->flush();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1].second, std::nullopt);
    auto saved = SettingsStore::load(environment(), dataFile("settings.json"), Settings{});
    EXPECT_EQ(saved.autoRehideSeconds, 0.0);
    EXPECT_TRUE(saved.revealOnHover);
}

TEST_F(JSONStoreTest, PeekLoadsWithoutWritingAndAStoreGoneBeforeItsWriteWritesNothing) {
    EXPECT_EQ(SettingsStore::peek(environment(), "settings.json", withVersion(9)), withVersion(9));
    EXPECT_TRUE(fs::is_directory(folder.path() / "Zorvel"));
    EXPECT_TRUE(fs::is_empty(folder.path() / "Zorvel"));

    auto store = makeStore();
    store->set(withVersion(2));
    store.reset();
    loop.advance(rt::seconds(1));
    EXPECT_FALSE(fs::exists(dataFile("settings.json")));

    health->setWriteListener(nullptr);
    auto unheard = makeStore();
    unheard->set(withVersion(3));
    loop.advance(rt::seconds(0.4));
    EXPECT_TRUE(fs::exists(dataFile("settings.json")));
    EXPECT_TRUE(writes.empty());
}

}  // namespace
