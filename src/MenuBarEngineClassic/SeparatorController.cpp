#include "MenuBarEngineClassic/SeparatorController.hpp"

#include <algorithm>
#include <cmath>

#include "MenuBarEngine/StatusItemGeometry.hpp"
#include "Runtime/Sleep.hpp"
#include "Runtime/SpawnFor.hpp"

namespace zorvel::classic {

namespace {

rt::json::Value itemRecord(const platform::StatusItem& item) {
    auto frame = SeparatorController::frameOf(item);
    if (!frame) return {{"length", item.length()}, {"window", "none"}};
    return {{"minX", frame->minX()},
            {"width", frame->width()},
            {"minY", frame->minY()},
            {"height", frame->height()},
            {"length", item.length()}};
}

}  // namespace

std::shared_ptr<SeparatorController> SeparatorController::make(
    std::shared_ptr<platform::StatusBar> statusBar, std::shared_ptr<const platform::Screens> screens,
    rt::MainLoop& loop) {
    return std::shared_ptr<SeparatorController>(
        new SeparatorController(std::move(statusBar), std::move(screens), loop));
}

SeparatorController::SeparatorController(std::shared_ptr<platform::StatusBar> statusBar,
                                         std::shared_ptr<const platform::Screens> screens, rt::MainLoop& loop)
    : statusBar_(std::move(statusBar)), screens_(std::move(screens)), loop_(loop) {
    alwaysHiddenSep_ = statusBar_->statusItem(collapsedLength);
    hiddenSep_ = statusBar_->statusItem(collapsedLength);
    icon_ = statusBar_->statusItem(platform::squareStatusItemLength);
    alwaysHiddenSep_->setAutosaveName("zorvel-always-hidden-separator-v2");
    hiddenSep_->setAutosaveName("zorvel-hidden-separator-v2");
    icon_->setAutosaveName("zorvel-icon-v2");
    for (const auto& separator : {alwaysHiddenSep_, hiddenSep_})
        if (auto button = separator->button()) button->setTitle("");
}

std::optional<platform::Rect> SeparatorController::frameOf(const platform::StatusItem& item) {
    return StatusItemGeometry::windowFrame(item);
}

std::optional<platform::Screen> SeparatorController::screenOf(const platform::StatusItem& item) const {
    return StatusItemGeometry::windowScreen(item);
}

std::vector<platform::Rect> SeparatorController::screenFrames() const {
    return StatusItemGeometry::screenFrames(*screens_);
}

bool SeparatorController::isOnAMenuBar(const platform::Rect& frame,
                                       const std::vector<platform::Rect>& screens, double slack) {
    return StatusItemGeometry::isOnAMenuBar(frame, screens, slack);
}

void SeparatorController::setIconHidden(bool hidden) {
    if (hidden == iconHidden_) return;
    iconHidden_ = hidden;
    icon_->setLength(hidden ? 0 : platform::squareStatusItemLength);
    if (auto button = icon_->button()) button->setHidden(hidden);
}

bool SeparatorController::iconIsSafelyRightmost() const {
    if (iconHidden_) return true;
    auto iconFrame = frameOf(*icon_);
    auto hidden = frameOf(*hiddenSep_);
    auto always = frameOf(*alwaysHiddenSep_);
    if (!iconFrame || !hidden || !always) return false;
    return hidden->minX() < iconFrame->minX() && always->minX() < iconFrame->minX();
}

bool SeparatorController::seated(const platform::StatusItem& item) const {
    auto frame = frameOf(item);
    return frame && frame->width() > 0 && isOnAMenuBar(*frame, screenFrames(), verticalSlack);
}

bool SeparatorController::iconIsOnScreen() const {
    return iconHidden_ || seated(*icon_);
}

bool SeparatorController::framesReadable() const {
    return (iconHidden_ || seated(*icon_)) && seated(*hiddenSep_) && seated(*alwaysHiddenSep_);
}

bool SeparatorController::separatorsAreOrdered() const {
    auto hidden = frameOf(*hiddenSep_);
    auto always = frameOf(*alwaysHiddenSep_);
    return hidden && always && always->minX() < hidden->minX();
}

bool SeparatorController::collapsedOnScreen(const platform::StatusItem& item) const {
    if (item.length() != collapsedLength) return false;
    auto frame = frameOf(item);
    if (!frame || frame->width() <= 0 || frame->width() >= 60) return false;
    return std::ranges::any_of(screenFrames(), [&](const platform::Rect& s) {
        return s.minX() <= frame->minX() && frame->maxX() <= s.maxX() + 1;
    });
}

bool SeparatorController::revealSettled() const {
    return collapsedOnScreen(*hiddenSep_) && collapsedOnScreen(*alwaysHiddenSep_);
}

std::optional<double> SeparatorController::barScreenMinX() const {
    if (auto screen = screenOf(*hiddenSep_)) return screen->frame.minX();
    if (auto main = screens_->mainScreen()) return main->frame.minX();
    return std::nullopt;
}

rt::json::Value SeparatorController::geometry() const {
    auto screens = rt::json::Value::array();
    for (const auto& screen : screens_->screens()) screens.push_back(StatusItemGeometry::screenDescription(screen));
    return {{"hiddenSep", itemRecord(*hiddenSep_)},
            {"alwaysHiddenSep", itemRecord(*alwaysHiddenSep_)},
            {"icon", itemRecord(*icon_)},
            {"screens", std::move(screens)}};
}

double SeparatorController::expandLength(double restingMinX, const platform::StatusItem& item) const {
    const auto all = screens_->screens();
    std::optional<platform::Screen> screen = screenOf(item);
    if (!screen) screen = screens_->mainScreen();
    if (!screen && !all.empty()) screen = all.front();

    double widest = 0;
    for (const auto& s : all) widest = std::max(widest, s.frame.width());
    if (all.empty()) widest = screen ? screen->frame.width() : 1600;
    const double rightEdge = screen ? screen->frame.maxX() : restingMinX + 300;

    double length = widest - (rightEdge - restingMinX) + 120;
    if (!(length >= 0)) length = 0;
    return std::max(length, collapsedLength);
}

double SeparatorController::expandedLengthAt(const platform::StatusItem& measured) const {
    auto frame = frameOf(measured);
    if (!frame) return fallbackLength;
    return expandLength(frame->maxX() - collapsedLength, measured);
}

void SeparatorController::collapseBoth() {
    hiddenSep_->setLength(collapsedLength);
    alwaysHiddenSep_->setLength(collapsedLength);
}

void SeparatorController::setRevealed(bool revealed, bool includingAlwaysHidden) {
    if (!revealed) {
        if (!iconIsSafelyRightmost()) {
            collapseBoth();
            lastTuckRefused_ = true;
            return;
        }
        lastTuckRefused_ = false;
        alwaysHiddenSep_->setLength(collapsedLength);
        hiddenSep_->setLength(expandedLengthAt(*hiddenSep_));
        return;
    }

    lastTuckRefused_ = false;
    if (includingAlwaysHidden || !separatorsAreOrdered()) {
        alwaysHiddenSep_->setLength(collapsedLength);
        hiddenSep_->setLength(collapsedLength);
        return;
    }
    if (frameOf(*hiddenSep_) && hiddenSep_->length() > collapsedLength) {
        // The always-hidden separator expands before the hidden one collapses, so its lane never shows.
        alwaysHiddenSep_->setLength(expandedLengthAt(*hiddenSep_));
        hiddenSep_->setLength(collapsedLength);
        return;
    }
    const double previousAlways = alwaysHiddenSep_->length();
    hiddenSep_->setLength(collapsedLength);
    if (previousAlways <= collapsedLength) {
        expandAlwaysWhenSettled(0);
    } else {
        alwaysHiddenSep_->setLength(expandedLengthAt(*alwaysHiddenSep_));
    }
}

void SeparatorController::expandAlwaysWhenSettled(int attempt) {
    if (attempt > 19) return;
    if (hiddenSep_->length() != collapsedLength || alwaysHiddenSep_->length() != collapsedLength) return;
    if (auto frame = frameOf(*alwaysHiddenSep_)) {
        auto screen = screenOf(*alwaysHiddenSep_);
        if (!screen) screen = screens_->mainScreen();
        const double leftEdge = screen ? screen->frame.minX() : 0;
        if (frame->minX() > leftEdge && iconIsSafelyRightmost()) {
            alwaysHiddenSep_->setLength(expandedLengthAt(*alwaysHiddenSep_));
            return;
        }
    }
    rt::scheduleFor(loop_, rt::seconds(0.05), weak_from_this(),
                    [attempt](SeparatorController& self) { self.expandAlwaysWhenSettled(attempt + 1); });
}

void SeparatorController::showEverything() {
    collapseBoth();
    lastTuckRefused_ = false;
}

rt::Task<bool> SeparatorController::retuckForcingReflow() {
    if (!iconIsSafelyRightmost()) {
        lastTuckRefused_ = true;
        co_return false;
    }
    collapseBoth();
    auto self = shared_from_this();
    co_await rt::sleep(rt::seconds(0.15));
    self->setRevealed(false, false);
    co_return !self->lastTuckRefused_;
}

}  // namespace zorvel::classic
