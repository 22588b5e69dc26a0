#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Screens.hpp"
#include "Platform/StatusBar.hpp"
#include "Runtime/Json.hpp"
#include "Runtime/MainLoop.hpp"

namespace zorvel::goldengate {

// The engine's six status items: the app's icon and five spacers in two chains. Left to right when all is in
// place: always-hidden items, alwaysHiddenSep, alwaysHiddenFill, hidden items, hiddenWide, hiddenSep,
// hiddenFill, shown items, among which the icon stands right of every spacer. A chain at rest is a few points
// wide; a tuck gives a chain planned lengths, so that the drawn bar pushes the items left of it out of sight.
//
// Nothing here plans, waits or drags. Frames are the items' window frames (screen space); judgements use the
// frames recorded at rest (restFrame), taken only while everything rests and the lengths have been still for
// a quarter of a second. Main loop only.
class GoldenGateSeparators {
public:
    using Item = std::shared_ptr<platform::StatusItem>;

    // tucked: the hidden chain at planned lengths, the always chain at rest (both hidden lanes away);
    // revealHidden: the hidden chain at rest, the always chain at planned lengths; revealAll: all at rest.
    enum class Mode { tucked, revealHidden, revealAll };
    static std::string_view name(Mode mode);

    static constexpr double verticalSlack = 60;

    // Adds the icon and the five spacers to the bar, in that order, each with its autosave name.
    GoldenGateSeparators(std::shared_ptr<platform::StatusBar> statusBar, std::shared_ptr<const platform::Screens> screens,
                         const rt::MainLoop& loop);

    const Item& icon() const { return icon_; }
    const Item& hiddenFill() const { return hiddenFill_; }
    const Item& hiddenSep() const { return hiddenSep_; }
    const Item& hiddenWide() const { return hiddenWide_; }
    const Item& alwaysHiddenFill() const { return alwaysHiddenFill_; }
    const Item& alwaysHiddenSep() const { return alwaysHiddenSep_; }

    // hiddenFill, hiddenSep, hiddenWide, alwaysHiddenFill, alwaysHiddenSep.
    std::vector<Item> spacers() const;
    std::vector<Item> hiddenChain() const;
    std::vector<Item> alwaysChain() const;
    // Each chain from left to right, the hidden chain first, with the names the drawn cells are matched to.
    std::vector<std::pair<std::string_view, Item>> labelledSpacers() const;

    Mode mode() const { return mode_; }
    bool lastTuckRefused() const { return lastTuckRefused_; }
    bool iconHidden() const { return iconHidden_; }
    // Hides the icon (length 0, button hidden) or shows it (square length); the same value does nothing.
    void setIconHidden(bool hidden);

    // hiddenFill 1, alwaysHiddenFill 2, every other item 0.
    std::vector<double> rest(const std::vector<Item>& items) const;
    // Pairs items and lengths by position; only real changes set the length and stamp the time.
    void set(const std::vector<Item>& items, const std::vector<double>& lengths);
    double draggableLength() const;
    // A length at which the spacer can be grabbed and told apart: the five stand 4 points apart, none drawn
    // within 2 points of the icon's width.
    double draggableLength(const Item& spacer) const;
    void setDraggable(const Item& spacer, bool on);
    // Puts the chains into a mode; a tuck or partial reveal while the icon is not safely rightmost is refused:
    // everything rests and the mode becomes revealAll.
    void apply(Mode mode, const std::vector<double>& hidden, const std::vector<double>& always);
    void showEverything();

    // The item's frame as last seen at rest; records it when everything rests and has been still.
    std::optional<platform::Rect> restFrame(const Item& item) const;
    bool restFramesKnown() const;
    // How much wider than its length the bar draws an item: the median of the spacers' measured values, 16 when
    // none is known.
    double itemPadding() const;
    double restWidth(const std::vector<Item>& items) const;
    // How much of the bar of a display this wide the items take at their present lengths: the bar does not
    // draw a spacer wider than half the display, which takes no room there.
    double roomTaken(const std::vector<Item>& items, double displayWidth) const;
    // Where the hidden (always-hidden) lane ends while its chain rests.
    std::optional<double> restingHiddenBoundaryX() const;
    std::optional<double> restingAlwaysBoundaryX() const;
    // Where it ends now, at the chains' present lengths: the chain's right end keeps its place while its
    // lengths change, and it reaches as far left as it takes room on the bar its windows stand on. The right
    // end is the fill's window, or its rest frame without one (a rest frame can be stale: items that move
    // between the lanes move the always chain); none before the chain has been seen at rest.
    std::optional<double> hiddenBoundaryX() const;
    std::optional<double> alwaysBoundaryX() const;
    std::optional<double> hiddenChainRightEdge() const;
    std::optional<double> alwaysChainRightEdge() const;
    std::optional<platform::Rect> hiddenBoundaryFrame() const;
    std::optional<platform::Rect> alwaysBoundaryFrame() const;
    std::optional<double> barScreenMinX() const;
    // Live frames while everything rests, else rest frames; the union when every item gave one.
    std::optional<platform::Rect> chainFrame(const std::vector<Item>& items) const;

    bool framesReadable() const;
    bool revealSettled() const;
    // Also false while the windows show a chain split, whatever the rest frames say.
    bool chainsAreWhole() const;
    // Whether a chain's windows, as they stand now, do not touch: a spacer of it was dropped elsewhere. The rest
    // frames cannot tell while the bar is tucked, they are recorded only while everything rests. A window that is
    // missing or not drawn tells nothing.
    bool chainSplitAsDrawn() const;
    bool hiddenChainIsWhole() const;
    bool separatorsAreOrdered() const;
    bool iconIsSafelyRightmost() const;
    bool iconNeedsReseating() const { return !iconIsSafelyRightmost(); }
    bool iconIsOnScreen() const;

    // The mode, each item's window (or its length and "window": "none") and the screens, for log records.
    rt::json::Value geometry() const;

private:
    struct RestRecord {
        platform::Rect frame;
        double length = 0;
    };
    double restLength(const Item& item) const;
    bool drawnOnAMenuBar(const Item& item) const;
    std::optional<double> boundaryX(const Item& fill, const std::vector<Item>& chain) const;
    std::optional<double> boundaryNowX(const Item& fill, const std::vector<Item>& chain) const;
    std::optional<platform::Rect> boundaryFrame(const Item& fill, const std::vector<Item>& chain) const;

    std::shared_ptr<platform::StatusBar> statusBar_;
    std::shared_ptr<const platform::Screens> screens_;
    const rt::MainLoop& loop_;
    Item icon_;
    Item hiddenSep_;
    Item hiddenFill_;
    Item hiddenWide_;
    Item alwaysHiddenSep_;
    Item alwaysHiddenFill_;
    Mode mode_ = Mode::revealAll;
    bool lastTuckRefused_ = false;
    bool iconHidden_ = false;
    // Keyed by the item's object: each status item lives as long as this.
    mutable std::map<const platform::StatusItem*, RestRecord> restFrames_;
    rt::MonoTime lastLengthChange_;
};

}  // namespace zorvel::goldengate
