#include "Runtime/Random.hpp"
#include "Support/SoakSeeds.hpp"
#include "ZorvelCore/Rules/TriggerCondition.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::SimulatedModel;

constexpr double runSeconds = 600;
constexpr double cloudDelay = 3;

const std::string relaunched = "a Mac quit and launched again";
const std::string crossing = "edits on both Macs within the cloud's delay";
const std::string whileAway = "an edit while the other Mac was quit";
const std::vector<std::string> paths = {relaunched, crossing, whileAway};
constexpr const char* items[] = {"com.example.weather", "com.example.vpn", "com.example.clip", "com.example.disk"};

MenuBarItemID itemID(const char* bundleID) { return MenuBarItemID{bundleID, std::nullopt, std::nullopt, 0}; }

// Both Macs start from one layout that lists every item, so a merge has no items that only one side knows and
// the newest setup wins whole.
std::string startingLayout() {
    SectionLayout layout;
    for (const char* item : items) layout.sections[Section::shown].push_back(itemID(item));
    return toJson(layout).dump();
}

// Two Macs on one iCloud account, each edited now and then and sometimes quit and launched again, for ten
// simulated minutes: every chance comes from one seed.
class SyncSoak {
public:
    explicit SyncSoak(std::uint64_t seed) : random_(seed) {
        for (int mac = 0; mac < 2; ++mac) {
            auto& model = launch(mac);
            model.writeDataFile("device-id", mac == 0 ? "STUDIO-DEVICE" : "LAPTOP-DEVICE");
            model.writeDataFile("settings.json", R"({"cloudSyncEnabled": true})");
            model.writeDataFile("layout.json", startingLayout());
        }
        for (auto& mac : macs_) mac->start();
    }

    void run() {
        // Edits land in distinct seconds, so which change is the newest is never a tie.
        double at = 1;
        while (at < runSeconds) {
            loop_.advance(rt::seconds(at + chance(0.1, 0.9) - elapsed()));
            step();
            at = std::floor(elapsed()) + 1 + std::floor(chance(0, 20));
        }
        for (int mac = 0; mac < 2; ++mac)
            if (!macs_[mac]) launch(mac).start();
        loop_.advance(rt::seconds(60));
    }

    // What the newest change on either Mac left that Mac with.
    const std::optional<SyncedBundle>& newest() const { return newest_; }
    const std::set<std::string>& reached() const { return reached_; }
    SyncedBundle setupOf(int mac) { return macs_[mac]->model().localSyncedBundle(rt::Date{}); }
    SimulatedModel& mac(int index) { return *macs_[index]; }
    rt::VirtualLoop& loop() { return loop_; }

private:
    double elapsed() const { return rt::toSeconds(loop_.now() - start_); }
    double chance(double low, double high) { return random_.uniform(low, high); }
    int pick(int count) { return static_cast<int>(random_.below(static_cast<std::uint64_t>(count))); }

    SimulatedModel& launch(int mac) {
        macs_[mac] = std::make_unique<SimulatedModel>(loop_, folder_.path() / (mac == 0 ? "studio" : "laptop"),
                                                      cloud_, mac == 0 ? "Studio" : "Laptop");
        return *macs_[mac];
    }

    void step() {
        const int mac = pick(2);
        if (!macs_[mac]) {
            reached_.insert(relaunched);
            launch(mac).start();
            return;
        }
        if (chance(0, 1) < 0.05) {
            macs_[mac]->model().flushStoresForTermination(1.0);
            macs_[mac].reset();
            loop_.runUntilIdle();
            return;
        }
        auto& model = macs_[mac]->model();
        const SyncedBundle before = model.localSyncedBundle(rt::Date{});
        if (!macs_[1 - mac]) reached_.insert(whileAway);
        if (lastEdit_[1 - mac] && elapsed() - *lastEdit_[1 - mac] < cloudDelay) reached_.insert(crossing);
        lastEdit_[mac] = elapsed();
        edit(model);
        loop_.runUntilIdle();
        SyncedBundle after = model.localSyncedBundle(rt::Date{});
        if (!after.contentEquals(before)) newest_ = std::move(after);
    }

    void edit(AppModel& model) {
        switch (pick(6)) {
            case 0: model.setAutoRehide(pick(60)); break;
            case 1: model.setRevealOnHover(pick(2) == 1); break;
            case 2: model.setIconSpacing(pick(41)); break;
            case 3: model.move(itemID(items[pick(4)]), allSections[static_cast<std::size_t>(pick(3))]); break;
            case 4: {
                TriggerRule rule{rt::Uuid::random(random_), "Rule " + std::to_string(pick(100)), true,
                                 TriggerCondition::batteryBelow(pick(20)), TriggerAction::notify("Low")};
                model.addTrigger(rule);
                break;
            }
            case 5:
                if (!model.triggers().rules.empty()) model.deleteTrigger(model.triggers().rules.front().id);
                break;
        }
    }

    rt::VirtualLoop loop_;
    rt::MonoTime start_ = loop_.now();
    testsupport::TemporaryFolder folder_;
    std::shared_ptr<sim::Cloud> cloud_ = sim::Cloud::create(loop_, rt::seconds(cloudDelay));
    std::unique_ptr<SimulatedModel> macs_[2];
    rt::Random random_;
    std::optional<SyncedBundle> newest_;
    std::optional<double> lastEdit_[2];
    std::set<std::string> reached_;
};

// Whether both Macs ended with the newest change and then stopped handing changes back and forth; empty when so.
std::string syncBroken(SyncSoak& soak) {
    if (!soak.newest()) return "no change was ever made";
    for (int mac = 0; mac < 2; ++mac)
        if (!soak.setupOf(mac).contentEquals(*soak.newest()))
            return "mac " + std::to_string(mac) + " does not end with the newest change";
    testsupport::SignalCounter studio(soak.mac(0).model(), &AppModel::settingsChanged);
    testsupport::SignalCounter laptop(soak.mac(1).model(), &AppModel::settingsChanged);
    testsupport::SignalCounter laptopLayout(soak.mac(1).model(), &AppModel::layoutOrderChanged);
    soak.loop().advance(rt::seconds(120));
    if (studio.count + laptop.count + laptopLayout.count != 0) return "the Macs still hand changes back and forth";
    return "";
}

// One seed per test in CI, replayed alone with ctest -R 'AppModelCloudSyncSoak.*/<seed>$'; scripts/soak runs
// ranges through the first one.
class AppModelCloudSyncSoak : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(AppModelCloudSyncSoak, BothMacsEndWithTheNewestChangeAndComeToRest) {
    testsupport::runSoakShard({GetParam(), 1}, GetParam() == 1, paths, [](std::uint64_t seed) {
        SyncSoak soak(seed);
        soak.run();
        return testsupport::SoakOutcome{syncBroken(soak), soak.reached()};
    });
}

INSTANTIATE_TEST_SUITE_P(Seeds, AppModelCloudSyncSoak, ::testing::Range<std::uint64_t>(1, 13),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace zorvel
