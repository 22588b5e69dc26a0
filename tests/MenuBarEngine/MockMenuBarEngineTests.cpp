#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "MenuBarEngine/MockMenuBarEngine.hpp"
#include "Runtime/VirtualLoop.hpp"

namespace zorvel {
namespace {

using ItemList = MenuBarEngine::ItemList;

rt::Task<std::vector<ItemList>> takeBuffered(rt::Stream<ItemList> stream) {
    std::vector<ItemList> lists;
    while (stream.buffered() > 0) {
        auto next = co_await stream.next();
        lists.push_back(std::move(*next));
    }
    co_return lists;
}

// "Name:lane" for each item, in order.
std::string describe(const ItemList& items) {
    std::string out;
    for (const auto& item : items) {
        out += (out.empty() ? "" : " ") + item.appName + ":" + std::string(rawValue(item.section));
    }
    return out;
}

MenuBarItemID fixtureID(const std::string& name) {
    for (const auto& item : MockMenuBarEngine::fixtures()) {
        if (item.appName == name) return item.id;
    }
    throw std::logic_error("no fixture named " + name);
}

const std::string fixtureBar =
    "Dropbox:hidden Fantastical:shown 1Password:shown TextExpander:hidden Alfred:alwaysHidden Battery:shown "
    "Wi-Fi:shown";

class MockEngineTest : public ::testing::Test {
protected:
    void run(rt::Task<void> task) { loop.run(std::move(task)); }
    std::vector<ItemList> published() { return loop.run(takeBuffered(engine->itemsStream())); }
    // The single list published since the last look.
    ItemList publishedOnce() {
        auto lists = published();
        EXPECT_EQ(lists.size(), 1u);
        return lists.empty() ? ItemList{} : lists.back();
    }

    rt::VirtualLoop loop;
    std::shared_ptr<MockMenuBarEngine> engine =
        std::make_shared<MockMenuBarEngine>(MockMenuBarEngine::fixtures());
};

TEST_F(MockEngineTest, StartsWithTheDocumentedState) {
    EXPECT_EQ(engine->capabilities().rawValue(), 47);
    engine->setCaptureEnabled(true);
    EXPECT_FALSE(engine->capabilities().contains(EngineCapabilities::captureImages));
    EXPECT_EQ(engine->autoRehideSeconds(), 10.0);
    EXPECT_FALSE(engine->reorderEnabled());
    EXPECT_FALSE(engine->isRevealed());
    EXPECT_TRUE(engine->iconVisible());
    EXPECT_EQ(engine->iconFrame(), std::nullopt);
    EXPECT_EQ(engine->hidingBlocked(), std::nullopt);
}

TEST_F(MockEngineTest, PublishesTheWholeBarOnlyWhenAsked) {
    EXPECT_TRUE(published().empty());
    MenuBarEngine& asEngine = *engine;
    run(asEngine.start());
    run(asEngine.refresh());
    run(asEngine.reconcileMenuBar("sort-my-bar"));
    run(asEngine.reconcileMenuBar("user-move", std::set<MenuBarItemID>{fixtureID("Alfred")}));
    run(asEngine.reconcileMenuBar("settings-closed", std::nullopt));
    auto lists = published();
    ASSERT_EQ(lists.size(), 5u);
    for (const auto& list : lists) EXPECT_EQ(describe(list), fixtureBar);
}

TEST_F(MockEngineTest, RevealStateAndTuckingSuspended) {
    run(engine->toggleRevealed(false));
    EXPECT_TRUE(engine->isRevealed());
    run(engine->toggleRevealed(true));
    EXPECT_FALSE(engine->isRevealed());
    EXPECT_EQ(published().size(), 2u);

    engine->setTuckingSuspended(true);
    run(engine->setHiddenRevealed(true, false, false));
    run(engine->setHiddenRevealed(false, false, false));
    EXPECT_TRUE(engine->isRevealed());
    EXPECT_EQ(published().size(), 2u);

    engine->setTuckingSuspended(false);
    run(engine->setHiddenRevealed(false, false));
    EXPECT_FALSE(engine->isRevealed());
}

TEST_F(MockEngineTest, HidingBlockedCallsBackOnlyOnChange) {
    std::vector<std::optional<HidingBlockedReason>> calls;
    engine->setOnHidingBlockedChanged(
        [&](std::optional<HidingBlockedReason> reason) { calls.push_back(reason); });

    run(engine->retryHiding());
    EXPECT_EQ(engine->retryHidingCalls(), 1);
    EXPECT_TRUE(calls.empty());

    engine->setHidingBlocked(HidingBlockedReason::iconMisseated());
    engine->setHidingBlocked(HidingBlockedReason::iconMisseated());
    engine->setHidingBlocked(HidingBlockedReason::displayNotHiding());
    run(engine->retryHiding());
    EXPECT_EQ(engine->retryHidingCalls(), 2);
    EXPECT_EQ(engine->hidingBlocked(), std::nullopt);
    std::vector<std::optional<HidingBlockedReason>> expected = {
        HidingBlockedReason::iconMisseated(), HidingBlockedReason::displayNotHiding(), std::nullopt};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(published().empty());
}

TEST_F(MockEngineTest, ActivationRecordsTheGivenIdentity) {
    run(engine->activate(fixtureID("Wi-Fi"), ClickKind::option));
    run(engine->activate(fixtureID("Alfred"), ClickKind::left));
    ASSERT_EQ(engine->activations().size(), 2u);
    EXPECT_EQ(engine->activations()[0].first.title, "Wi-Fi");
    EXPECT_EQ(engine->activations()[0].second, ClickKind::option);
    EXPECT_EQ(engine->activations()[1].first.title, "Alfred");
    EXPECT_TRUE(published().empty());
}

TEST_F(MockEngineTest, MovePlacesTheFirstEqualItemInItsNewLane) {
    struct Case {
        const char* name;
        SectionPlacement placement;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Dropbox",
         {Section::shown, 0},
         "Dropbox:shown Fantastical:shown 1Password:shown TextExpander:hidden Alfred:alwaysHidden "
         "Battery:shown "
         "Wi-Fi:shown"},
        {"TextExpander",
         {Section::shown, 1},
         "Dropbox:hidden Fantastical:shown TextExpander:shown 1Password:shown Alfred:alwaysHidden "
         "Battery:shown "
         "Wi-Fi:shown"},
        {"Fantastical",
         {Section::shown, std::nullopt},
         "Dropbox:hidden 1Password:shown TextExpander:hidden Alfred:alwaysHidden Battery:shown Wi-Fi:shown "
         "Fantastical:shown"},
        {"Alfred",
         {Section::hidden, 2},
         "Dropbox:hidden Fantastical:shown 1Password:shown TextExpander:hidden Battery:shown Wi-Fi:shown "
         "Alfred:hidden"},
        {"1Password",
         {Section::hidden, -3},
         "1Password:hidden Dropbox:hidden Fantastical:shown TextExpander:hidden Alfred:alwaysHidden "
         "Battery:shown "
         "Wi-Fi:shown"},
        {"Wi-Fi",
         {Section::hidden, std::nullopt},
         "Dropbox:hidden Fantastical:shown 1Password:shown TextExpander:hidden Alfred:alwaysHidden "
         "Wi-Fi:shown "
         "Battery:hidden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto mock = std::make_shared<MockMenuBarEngine>(MockMenuBarEngine::fixtures());
        int layoutReports = 0;
        mock->setOnLayoutChanged([&](const SectionLayout&) { ++layoutReports; });
        loop.run(mock->move(fixtureID(c.name), c.placement));
        auto lists = loop.run(takeBuffered(mock->itemsStream()));
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(describe(lists[0]), c.expected);
        EXPECT_EQ(layoutReports, 0);
    }
}

TEST_F(MockEngineTest, UnknownItemsFailAndChangeNothing) {
    MenuBarItemID unknown{"com.example.gone", std::nullopt, std::nullopt, 0};
    MenuBarItemID otherSlot = fixtureID("Dropbox");
    otherSlot.ordinal = 1;
    for (const auto& id : {unknown, otherSlot}) {
        try {
            run(engine->move(id, {Section::shown, 0}));
            ADD_FAILURE() << "moving an unknown item succeeded";
        } catch (const EngineError& error) {
            EXPECT_EQ(error, EngineError::itemNotFound());
        }
        try {
            run(engine->activate(id, ClickKind::left));
            ADD_FAILURE() << "activating an unknown item succeeded";
        } catch (const EngineError& error) {
            EXPECT_EQ(error.kind(), EngineError::Case::itemNotFound);
        }
    }
    EXPECT_TRUE(engine->activations().empty());
    EXPECT_TRUE(published().empty());
    run(engine->refresh());
    EXPECT_EQ(describe(publishedOnce()), fixtureBar);
}

TEST_F(MockEngineTest, ApplyRebuildsTheBarFromTheLayout) {
    MenuBarItemID unknown{"com.example.gone", std::nullopt, std::nullopt, 0};
    struct Case {
        const char* name;
        SectionLayout layout;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"empty layout drops the identity Battery shares", SectionLayout{},
         "Dropbox:hidden Fantastical:shown 1Password:shown TextExpander:hidden Alfred:alwaysHidden "
         "Battery:shown"},
        {"laid-out items come first", SectionLayout{{{Section::shown, {fixtureID("Alfred")}}}},
         "Alfred:shown Dropbox:hidden Fantastical:shown 1Password:shown TextExpander:hidden Battery:shown"},
        {"lanes in shown, hidden, always-hidden order; unknown identities skipped",
         SectionLayout{{{Section::alwaysHidden, {fixtureID("Fantastical")}},
                        {Section::hidden, {unknown, fixtureID("Wi-Fi")}},
                        {Section::shown, {fixtureID("TextExpander")}}}},
         "TextExpander:shown Battery:hidden Fantastical:alwaysHidden Dropbox:hidden 1Password:shown "
         "Alfred:alwaysHidden"},
        {"an identity listed twice appears once, where precedence puts it",
         SectionLayout{{{Section::shown, {fixtureID("Alfred"), fixtureID("Dropbox")}},
                        {Section::hidden, {fixtureID("Dropbox")}},
                        {Section::alwaysHidden, {fixtureID("Alfred")}}}},
         "Dropbox:hidden Alfred:alwaysHidden Fantastical:shown 1Password:shown TextExpander:hidden "
         "Battery:shown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto mock = std::make_shared<MockMenuBarEngine>(MockMenuBarEngine::fixtures());
        int layoutReports = 0;
        mock->setOnLayoutChanged([&](const SectionLayout&) { ++layoutReports; });
        loop.run(mock->apply(c.layout));
        auto lists = loop.run(takeBuffered(mock->itemsStream()));
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(describe(lists[0]), c.expected);
        EXPECT_EQ(layoutReports, 0);
    }
}

// Records what reaches the members the interface's defaults stand for.
class RecordingEngine : public MockMenuBarEngine {
public:
    RecordingEngine() : MockMenuBarEngine(fixtures()) {}

    using MenuBarEngine::reconcileMenuBar;
    rt::Task<void> reconcileMenuBar(std::string trigger) override {
        triggers.push_back(trigger);
        return MockMenuBarEngine::reconcileMenuBar(std::move(trigger));
    }
    using MenuBarEngine::setHiddenRevealed;
    rt::Task<void> setHiddenRevealed(bool revealed, bool includingAlwaysHidden, bool holdOpen) override {
        reveals.push_back({revealed, includingAlwaysHidden, holdOpen});
        return MockMenuBarEngine::setHiddenRevealed(revealed, includingAlwaysHidden, holdOpen);
    }

    std::vector<std::string> triggers;
    std::vector<std::array<bool, 3>> reveals;
};

TEST(MenuBarEngineDefaults, ForwardToTheMembersTheyStandFor) {
    rt::VirtualLoop loop;
    auto recording = std::make_shared<RecordingEngine>();
    std::shared_ptr<MenuBarEngine> engine = recording;

    loop.run(engine->reconcileMenuBar("user-move", std::set<MenuBarItemID>{fixtureID("Dropbox")}));
    loop.run(recording->reconcileMenuBar("settings-closed", std::nullopt));
    loop.run(engine->setHiddenRevealed(true, true));
    loop.run(recording->setHiddenRevealed(false, false));
    loop.run(engine->toggleRevealed(true));

    EXPECT_EQ(recording->triggers, (std::vector<std::string>{"user-move", "settings-closed"}));
    std::vector<std::array<bool, 3>> expected = {
        {true, true, false}, {false, false, false}, {true, true, false}};
    EXPECT_EQ(recording->reveals, expected);
}

}  // namespace
}  // namespace zorvel
