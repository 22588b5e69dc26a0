#include "Sim/Displays.hpp"

#include <algorithm>
#include <stdexcept>

#include "Sim/Coordinates.hpp"
#include "Sim/World.hpp"

namespace sim {

namespace {
// Spaces the notifications of one burst.
constexpr auto burstSpacing = rt::milliseconds(50);
}  // namespace

Displays::Displays(World& world) : world_(world), parametersChanged_(world.loop()) {}

void Displays::add(DisplaySpec display) {
    auto guard = world_.lock();
    if (this->display(display.id)) throw std::invalid_argument("a display with id " + std::to_string(display.id) +
                                                               " exists already");
    bool atOrigin = display.frame.origin == platform::Point{0, 0};
    if (atOrigin || displays_.empty()) {
        displays_.insert(displays_.begin(), std::move(display));
    } else {
        displays_.push_back(std::move(display));
    }
    changed();
}

void Displays::remove(platform::DisplayId id) {
    auto guard = world_.lock();
    std::erase_if(displays_, [&](const DisplaySpec& d) { return d.id == id; });
    if (main_ == id) main_.reset();
    changed();
}

void Displays::setFrame(platform::DisplayId id, platform::Rect frame) {
    auto guard = world_.lock();
    for (auto& d : displays_) {
        if (d.id == id) d.frame = frame;
    }
    // The display at the origin is the primary one.
    std::stable_partition(displays_.begin(), displays_.end(),
                          [](const DisplaySpec& d) { return d.frame.origin == platform::Point{0, 0}; });
    changed();
}

void Displays::setMain(platform::DisplayId id) {
    auto guard = world_.lock();
    main_ = id;
    changed();
}

void Displays::setDesktopPicture(platform::DisplayId id, DesktopPicture picture) {
    auto guard = world_.lock();
    for (auto& d : displays_)
        if (d.id == id) d.desktopPicture = picture;
    // Redraws the desktop; the screens' parameters stay as they were.
    world_.changes().changed();
}

void Displays::setMenuBarAutoHide(bool on) {
    auto guard = world_.lock();
    if (autoHide_ == on) return;
    autoHide_ = on;
    changed();
}

bool Displays::menuBarAutoHide() const {
    auto guard = world_.lock();
    return autoHide_;
}

std::vector<DisplaySpec> Displays::blueprints() const {
    auto guard = world_.lock();
    return displays_;
}

std::optional<DisplaySpec> Displays::display(platform::DisplayId id) const {
    auto guard = world_.lock();
    for (const auto& d : displays_) {
        if (d.id == id) return d;
    }
    return std::nullopt;
}

std::optional<DisplaySpec> Displays::mainDisplay() const {
    auto guard = world_.lock();
    if (main_) {
        if (auto d = display(*main_)) return d;
    }
    if (displays_.empty()) return std::nullopt;
    return displays_.front();
}

std::optional<std::pair<double, double>> Displays::notchGap(const DisplaySpec& display) {
    if (!display.notch) return std::nullopt;
    return std::pair{display.frame.minX() + display.notch->minX, display.frame.minX() + display.notch->maxX};
}

platform::Screen Displays::screenOf(const DisplaySpec& display) const {
    auto guard = world_.lock();
    platform::Screen screen;
    screen.displayId = display.id;
    screen.localizedName = display.name;
    screen.frame = display.frame;
    screen.visibleFrame = display.frame;
    if (!autoHide_) screen.visibleFrame.size.height -= display.menuBarThickness;
    screen.backingScaleFactor = displayScale;
    if (auto gap = notchGap(display)) {
        double top = display.frame.maxY() - display.menuBarThickness;
        screen.auxiliaryTopLeftArea =
            platform::Rect::make(display.frame.minX(), top, gap->first - display.frame.minX(), display.menuBarThickness);
        screen.auxiliaryTopRightArea = platform::Rect::make(gap->second, top, display.frame.maxX() - gap->second,
                                                            display.menuBarThickness);
    }
    return screen;
}

std::vector<platform::Screen> Displays::screens() const {
    auto guard = world_.lock();
    std::vector<platform::Screen> result;
    for (const auto& d : displays_) result.push_back(screenOf(d));
    return result;
}

std::optional<platform::Screen> Displays::mainScreen() const {
    auto guard = world_.lock();
    auto d = mainDisplay();
    if (!d) return std::nullopt;
    return screenOf(*d);
}

platform::DisplayId Displays::mainDisplayId() const {
    auto guard = world_.lock();
    return displays_.empty() ? 0 : displays_.front().id;
}

double Displays::primaryDisplayHeight() const {
    auto guard = world_.lock();
    return displays_.empty() ? 0 : displays_.front().frame.height();
}

platform::Subscription Displays::onScreenParametersChanged(std::function<void()> callback) {
    return parametersChanged_.subscribe(std::move(callback));
}

std::uint64_t Displays::revision() const {
    auto guard = world_.lock();
    return revision_;
}

void Displays::changed() {
    ++revision_;
    world_.changes().changed();
    int burst = std::max(1, world_.faults().screenChangeBurst);
    for (int i = 0; i < burst; ++i) {
        parametersChanged_.postAfter(burstSpacing * i);
    }
}

}  // namespace sim
