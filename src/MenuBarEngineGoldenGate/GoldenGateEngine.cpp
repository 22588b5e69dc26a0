#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"

#include <algorithm>

#include "MenuBarEngine/StatusItemGeometry.hpp"
#include "Runtime/MainThread.hpp"
#include "Runtime/SpawnFor.hpp"

namespace zorvel::goldengate {

namespace {

constexpr EngineCapabilities initialCapabilities{EngineCapabilities::discoverItems, EngineCapabilities::hideItems,
                                                 EngineCapabilities::activateItems, EngineCapabilities::perItemFrames};
// Where a test host marks a test run; a composition root for tests sets one of them.
constexpr const char* testHostMarkers[] = {"XCTestConfigurationFilePath", "XCTestBundlePath", "SWIFT_TESTING_ENABLED"};
// The app's own identifier when the bundle gives none.
constexpr const char* releaseBundleIdentifier = "com.tamblewick.zorvel";

}  // namespace

std::shared_ptr<GoldenGateEngine> GoldenGateEngine::make(EngineServices services, SectionLayout layout) {
    auto engine = std::shared_ptr<GoldenGateEngine>(new GoldenGateEngine(std::move(services), std::move(layout)));
    if (!runningUnderTests(*engine->services_.processInfo))
        engine->launchTask_.replace(rt::spawnFor(engine->loop_, engine->weak_from_this(),
                                                 &GoldenGateEngine::tuckAsSoonAsTheBarIsLaidOut));
    return engine;
}

GoldenGateEngine::GoldenGateEngine(EngineServices services, SectionLayout layout)
    : services_(std::move(services)),
      loop_(services_.loop),
      diagnostics_(services_.fileLocations, services_.loop),
      capabilities_(initialCapabilities),
      separators_(services_.statusBar, services_.screens, services_.loop),
      discovery_(std::make_shared<ItemDiscovery>(services_.accessibility, services_.workspace, services_.processInfo)),
      captures_(std::make_shared<CaptureService>(services_.screenCapture)),
      appIcons_(services_.workspace),
      input_(SynthesizedInput::make(services_, diagnostics_)),
      storedLayout_(layout.normalized()),
      installed_(services_.workspace, services_.loop),
      lastRevealChange_(now()),
      dragTestHarness_(DragTestRequest::harnessEnabled(*services_.processInfo)) {}

bool GoldenGateEngine::runningUnderTests(const platform::ProcessInfo& processInfo) {
    const auto environment = processInfo.environment();
    return std::ranges::any_of(testHostMarkers, [&](const char* marker) { return environment.contains(marker); });
}

std::string GoldenGateEngine::ownBundleIdentifier() const {
    return services_.mainBundle->bundleIdentifier().value_or(releaseBundleIdentifier);
}

std::vector<platform::Rect> GoldenGateEngine::screenFrames() const {
    return StatusItemGeometry::screenFrames(*services_.screens);
}

std::optional<platform::Rect> GoldenGateEngine::iconFrame() const {
    RT_ASSERT_MAIN_THREAD(loop_);
    return StatusItemGeometry::windowFrame(*separators_.icon());
}

void GoldenGateEngine::setCaptureEnabled(bool enabled) {
    RT_ASSERT_MAIN_THREAD(loop_);
    captureEnabled_ = enabled;
    if (enabled) {
        capabilities_.insert(EngineCapabilities::captureImages);
    } else {
        capabilities_.remove(EngineCapabilities::captureImages);
        captures_->clearCache();
    }
}

rt::Task<void> GoldenGateEngine::toggleRevealed(bool includingAlwaysHidden) {
    RT_ASSERT_MAIN_THREAD(loop_);
    auto self = shared_from_this();
    fruitlessRetucks_ = 0;
    co_await setHiddenRevealed(!isRevealed_, includingAlwaysHidden, "toggle", false);
}

rt::Task<void> GoldenGateEngine::setHiddenRevealed(bool revealed, bool includingAlwaysHidden, bool holdOpen) {
    RT_ASSERT_MAIN_THREAD(loop_);
    auto self = shared_from_this();
    fruitlessRetucks_ = 0;
    co_await setHiddenRevealed(revealed, includingAlwaysHidden, holdOpen ? "automation-hold" : "request", holdOpen);
}

rt::Task<void> GoldenGateEngine::reconcileMenuBar(std::string trigger) {
    return runReconcile(std::move(trigger), std::nullopt, true);
}

rt::Task<void> GoldenGateEngine::reconcileMenuBar(std::string trigger, std::optional<std::set<MenuBarItemID>> only) {
    return runReconcile(std::move(trigger), std::move(only), true);
}

}  // namespace zorvel::goldengate
