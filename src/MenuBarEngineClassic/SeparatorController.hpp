#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Screens.hpp"
#include "Platform/StatusBar.hpp"
#include "Runtime/Json.hpp"
#include "Runtime/MainLoop.hpp"
#include "Runtime/Task.hpp"

namespace zorvel::classic {

// The engine's three status items: the program's icon and the separators left of the shown lane and left of
// the hidden lane. Lanes are hidden by lengths alone: a very long separator pushes every item on its left
// past the left edge of the screen. A tuck is refused unless the icon stands right of both separators, since
// it would vanish too. Frames here are status-item window frames in screen space.
class SeparatorController : public std::enable_shared_from_this<SeparatorController> {
public:
    static constexpr double collapsedLength = 8;
    static constexpr double fallbackLength = 1720;
    static constexpr double verticalSlack = 60;

    // Adds the three items to the bar, always-hidden separator first.
    static std::shared_ptr<SeparatorController> make(std::shared_ptr<platform::StatusBar> statusBar,
                                                     std::shared_ptr<const platform::Screens> screens,
                                                     rt::MainLoop& loop);

    const std::shared_ptr<platform::StatusItem>& icon() const { return icon_; }
    const std::shared_ptr<platform::StatusItem>& hiddenSep() const { return hiddenSep_; }
    const std::shared_ptr<platform::StatusItem>& alwaysHiddenSep() const { return alwaysHiddenSep_; }

    bool iconHidden() const { return iconHidden_; }
    void setIconHidden(bool hidden);
    bool lastTuckRefused() const { return lastTuckRefused_; }
    // Only the engine's own direct collapses (recovery, retry, reconcile reveal) clear it besides the
    // setters.
    void clearTuckRefused() { lastTuckRefused_ = false; }

    bool iconIsSafelyRightmost() const;
    bool iconNeedsReseating() const { return !iconHidden_ && !iconIsSafelyRightmost(); }
    bool iconIsOnScreen() const;
    bool framesReadable() const;
    bool separatorsAreOrdered() const;
    bool revealSettled() const;
    std::optional<platform::Rect> hiddenSeparatorFrame() const { return frameOf(*hiddenSep_); }
    std::optional<platform::Rect> alwaysHiddenSeparatorFrame() const { return frameOf(*alwaysHiddenSep_); }
    std::optional<platform::Rect> iconFrame() const { return frameOf(*icon_); }
    std::optional<double> barScreenMinX() const;
    rt::json::Value geometry() const;

    void setRevealed(bool revealed, bool includingAlwaysHidden);
    void showEverything();
    // Collapses both separators, lets the bar lay itself out anew, then tucks; false when refused.
    rt::Task<bool> retuckForcingReflow();
    // Both separators to the collapsed length, the hidden one first.
    void collapseBoth();

    static std::optional<platform::Rect> frameOf(const platform::StatusItem& item);
    static bool isOnAMenuBar(const platform::Rect& frame, const std::vector<platform::Rect>& screens,
                             double verticalSlack);

private:
    SeparatorController(std::shared_ptr<platform::StatusBar> statusBar,
                        std::shared_ptr<const platform::Screens> screens, rt::MainLoop& loop);

    std::optional<platform::Screen> screenOf(const platform::StatusItem& item) const;
    std::vector<platform::Rect> screenFrames() const;
    bool seated(const platform::StatusItem& item) const;
    bool collapsedOnScreen(const platform::StatusItem& item) const;
    double expandLength(double restingMinX, const platform::StatusItem& item) const;
    // The expanded length for where `measured` rests once collapsed, or the fallback without its frame.
    double expandedLengthAt(const platform::StatusItem& measured) const;
    void expandAlwaysWhenSettled(int attempt);

    std::shared_ptr<platform::StatusBar> statusBar_;
    std::shared_ptr<const platform::Screens> screens_;
    rt::MainLoop& loop_;
    std::shared_ptr<platform::StatusItem> alwaysHiddenSep_;
    std::shared_ptr<platform::StatusItem> hiddenSep_;
    std::shared_ptr<platform::StatusItem> icon_;
    bool lastTuckRefused_ = false;
    bool iconHidden_ = false;
};

}  // namespace zorvel::classic
