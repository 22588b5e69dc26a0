#include "MenuBarEngineGoldenGate/GoldenGateSeparators.hpp"

#include <algorithm>
#include <cmath>

#include "MenuBarEngine/StatusItemGeometry.hpp"

namespace zorvel::goldengate {

namespace geometry = StatusItemGeometry;

namespace {

// A spacer longer than this, or a window at least this wide, is not at rest.
constexpr double longestRestLength = 24;
constexpr double widestRestWindow = 60;
constexpr auto stillFor = rt::seconds(0.25);
// The chain's spacers touch within this; the always chain may end this far right of the hidden one.
constexpr double touching = 2;

rt::json::Value itemRecord(const platform::StatusItem& item) {
    auto frame = geometry::windowFrame(item);
    if (!frame) return {{"length", item.length()}, {"window", "none"}};
    return {{"minX", frame->minX()}, {"width", frame->width()}, {"minY", frame->minY()}, {"length", item.length()}};
}

platform::Rect unite(const platform::Rect& a, const platform::Rect& b) {
    const double minX = std::min(a.minX(), b.minX());
    const double minY = std::min(a.minY(), b.minY());
    return platform::Rect::make(minX, minY, std::max(a.maxX(), b.maxX()) - minX, std::max(a.maxY(), b.maxY()) - minY);
}

}  // namespace

std::string_view GoldenGateSeparators::name(Mode mode) {
    switch (mode) {
        case Mode::tucked: return "tucked";
        case Mode::revealHidden: return "revealHidden";
        case Mode::revealAll: return "revealAll";
    }
    return "revealAll";
}

GoldenGateSeparators::GoldenGateSeparators(std::shared_ptr<platform::StatusBar> statusBar,
                                           std::shared_ptr<const platform::Screens> screens, const rt::MainLoop& loop)
    : statusBar_(std::move(statusBar)), screens_(std::move(screens)), loop_(loop), lastLengthChange_(loop.now()) {
    auto make = [&](double length, const char* autosaveName) {
        auto item = statusBar_->statusItem(length);
        item->setAutosaveName(autosaveName);
        return item;
    };
    icon_ = make(platform::squareStatusItemLength, "zorvel-icon-v2");
    hiddenFill_ = make(1, "zorvel-hidden-fill-v1");
    hiddenSep_ = make(0, "zorvel-hidden-separator-v2");
    hiddenWide_ = make(0, "zorvel-hidden-wide-v1");
    alwaysHiddenFill_ = make(2, "zorvel-always-hidden-fill-v1");
    alwaysHiddenSep_ = make(0, "zorvel-always-hidden-separator-v2");
    for (const auto& spacer : spacers())
        if (auto button = spacer->button()) button->setTitle("");
}

std::vector<GoldenGateSeparators::Item> GoldenGateSeparators::spacers() const {
    return {hiddenFill_, hiddenSep_, hiddenWide_, alwaysHiddenFill_, alwaysHiddenSep_};
}

std::vector<GoldenGateSeparators::Item> GoldenGateSeparators::hiddenChain() const {
    return {hiddenFill_, hiddenSep_, hiddenWide_};
}

std::vector<GoldenGateSeparators::Item> GoldenGateSeparators::alwaysChain() const {
    return {alwaysHiddenFill_, alwaysHiddenSep_};
}

std::vector<std::pair<std::string_view, GoldenGateSeparators::Item>> GoldenGateSeparators::labelledSpacers() const {
    return {{"hiddenWide", hiddenWide_},
            {"hiddenSep", hiddenSep_},
            {"hiddenFill", hiddenFill_},
            {"alwaysHiddenSep", alwaysHiddenSep_},
            {"alwaysHiddenFill", alwaysHiddenFill_}};
}

void GoldenGateSeparators::setIconHidden(bool hidden) {
    if (hidden == iconHidden_) return;
    iconHidden_ = hidden;
    icon_->setLength(hidden ? 0 : platform::squareStatusItemLength);
    if (auto button = icon_->button()) button->setHidden(hidden);
}

double GoldenGateSeparators::restLength(const Item& item) const {
    if (item == hiddenFill_) return 1;
    if (item == alwaysHiddenFill_) return 2;
    return 0;
}

std::vector<double> GoldenGateSeparators::rest(const std::vector<Item>& items) const {
    std::vector<double> lengths;
    for (const auto& item : items) lengths.push_back(restLength(item));
    return lengths;
}

void GoldenGateSeparators::set(const std::vector<Item>& items, const std::vector<double>& lengths) {
    for (std::size_t i = 0; i < std::min(items.size(), lengths.size()); ++i) {
        if (items[i]->length() == lengths[i]) continue;
        items[i]->setLength(lengths[i]);
        lastLengthChange_ = loop_.now();
    }
}

double GoldenGateSeparators::draggableLength() const { return std::max(24 - itemPadding(), 12.0); }

double GoldenGateSeparators::draggableLength(const Item& spacer) const {
    const auto all = spacers();
    const auto found = std::ranges::find(all, spacer);
    const double k = found == all.end() ? 0 : static_cast<double>(found - all.begin());
    const double padding = itemPadding();
    const auto iconFrame = geometry::windowFrame(*icon_);
    const double iconWidth = iconFrame ? iconFrame->width() : padding + 22;
    double c = draggableLength();
    auto nearTheIcon = [&] {
        for (int i = 0; i < 5; ++i)
            if (std::abs(c + 4 * i + padding - iconWidth) < 2) return true;
        return false;
    };
    while (nearTheIcon()) c += 1;
    return c + 4 * k;
}

void GoldenGateSeparators::setDraggable(const Item& spacer, bool on) {
    set({spacer}, {on ? draggableLength(spacer) : restLength(spacer)});
}

void GoldenGateSeparators::apply(Mode mode, const std::vector<double>& hidden, const std::vector<double>& always) {
    if (mode == Mode::revealAll) {
        showEverything();
        return;
    }
    if (!iconIsSafelyRightmost()) {
        set(spacers(), rest(spacers()));
        mode_ = Mode::revealAll;
        lastTuckRefused_ = mode == Mode::tucked;
        return;
    }
    lastTuckRefused_ = false;
    mode_ = mode;
    if (mode == Mode::tucked) {
        set(alwaysChain(), rest(alwaysChain()));
        set(hiddenChain(), hidden);
    } else {
        set(hiddenChain(), rest(hiddenChain()));
        set(alwaysChain(), always);
    }
}

void GoldenGateSeparators::showEverything() {
    lastTuckRefused_ = false;
    mode_ = Mode::revealAll;
    set(spacers(), rest(spacers()));
}

std::optional<platform::Rect> GoldenGateSeparators::restFrame(const Item& item) const {
    if (mode_ == Mode::revealAll && loop_.now() - lastLengthChange_ > stillFor && item->length() <= longestRestLength) {
        auto frame = geometry::windowFrame(*item);
        if (frame && frame->width() > 0 && frame->width() < widestRestWindow)
            restFrames_[item.get()] = {*frame, item->length()};
    }
    auto found = restFrames_.find(item.get());
    if (found == restFrames_.end()) return std::nullopt;
    return found->second.frame;
}

bool GoldenGateSeparators::restFramesKnown() const {
    return std::ranges::all_of(spacers(), [&](const Item& spacer) { return restFrame(spacer).has_value(); });
}

double GoldenGateSeparators::itemPadding() const {
    std::vector<double> paddings;
    for (const auto& spacer : spacers()) {
        restFrame(spacer);
        auto found = restFrames_.find(spacer.get());
        if (found == restFrames_.end()) continue;
        const double padding = found->second.frame.width() - found->second.length;
        if (padding > 0) paddings.push_back(padding);
    }
    if (paddings.empty()) return 16;
    std::ranges::sort(paddings);
    return paddings[paddings.size() / 2];
}

double GoldenGateSeparators::restWidth(const std::vector<Item>& items) const {
    const double padding = itemPadding();
    double width = 0;
    for (const auto& item : items) width += restLength(item) + padding;
    return width;
}

std::optional<double> GoldenGateSeparators::boundaryX(const Item& fill, const std::vector<Item>& chain) const {
    auto frame = restFrame(fill);
    if (!frame) return std::nullopt;
    return frame->maxX() - restWidth(chain);
}

double GoldenGateSeparators::roomTaken(const std::vector<Item>& items, double displayWidth) const {
    const double padding = itemPadding();
    double room = 0;
    for (const auto& item : items) {
        const double drawn = padding + std::max(0.0, item->length());
        if (drawn <= displayWidth / 2) room += drawn;
    }
    return room;
}

std::optional<double> GoldenGateSeparators::boundaryNowX(const Item& fill, const std::vector<Item>& chain) const {
    // Not before the chain has been seen at rest once: until then it may stand anywhere.
    auto right = restFrame(fill);
    if (auto live = geometry::windowFrame(*fill); live && live->width() > 0) right = right ? live : right;
    const auto screen = geometry::windowScreen(*fill);
    const auto main = screens_->mainScreen();
    if (!right || (!screen && !main)) return std::nullopt;
    return right->maxX() - roomTaken(chain, (screen ? *screen : *main).frame.width());
}

std::optional<double> GoldenGateSeparators::hiddenBoundaryX() const { return boundaryNowX(hiddenFill_, hiddenChain()); }

std::optional<double> GoldenGateSeparators::alwaysBoundaryX() const { return boundaryNowX(alwaysHiddenFill_, alwaysChain()); }

std::optional<double> GoldenGateSeparators::restingHiddenBoundaryX() const { return boundaryX(hiddenFill_, hiddenChain()); }

std::optional<double> GoldenGateSeparators::restingAlwaysBoundaryX() const {
    return boundaryX(alwaysHiddenFill_, alwaysChain());
}

std::optional<double> GoldenGateSeparators::hiddenChainRightEdge() const {
    auto frame = restFrame(hiddenFill_);
    return frame ? std::optional(frame->maxX()) : std::nullopt;
}

std::optional<double> GoldenGateSeparators::alwaysChainRightEdge() const {
    auto frame = restFrame(alwaysHiddenFill_);
    return frame ? std::optional(frame->maxX()) : std::nullopt;
}

std::optional<platform::Rect> GoldenGateSeparators::boundaryFrame(const Item& fill,
                                                                  const std::vector<Item>& chain) const {
    auto frame = restFrame(fill);
    if (!frame) return std::nullopt;
    const double width = restWidth(chain);
    return platform::Rect::make(frame->maxX() - width, frame->minY(), width, frame->height());
}

std::optional<platform::Rect> GoldenGateSeparators::hiddenBoundaryFrame() const {
    return boundaryFrame(hiddenFill_, hiddenChain());
}

std::optional<platform::Rect> GoldenGateSeparators::alwaysBoundaryFrame() const {
    return boundaryFrame(alwaysHiddenFill_, alwaysChain());
}

std::optional<double> GoldenGateSeparators::barScreenMinX() const {
    if (auto screen = geometry::windowScreen(*hiddenFill_)) return screen->frame.minX();
    if (auto main = screens_->mainScreen()) return main->frame.minX();
    return std::nullopt;
}

std::optional<platform::Rect> GoldenGateSeparators::chainFrame(const std::vector<Item>& items) const {
    std::optional<platform::Rect> all;
    for (const auto& item : items) {
        std::optional<platform::Rect> frame;
        if (mode_ == Mode::revealAll) {
            frame = geometry::windowFrame(*item);
            if (frame && frame->width() <= 0) frame.reset();
        } else {
            frame = restFrame(item);
        }
        if (!frame) return std::nullopt;
        all = all ? unite(*all, *frame) : *frame;
    }
    return all;
}

bool GoldenGateSeparators::drawnOnAMenuBar(const Item& item) const {
    auto frame = geometry::windowFrame(*item);
    return frame && frame->width() > 0 &&
           geometry::isOnAMenuBar(*frame, geometry::screenFrames(*screens_), verticalSlack);
}

bool GoldenGateSeparators::framesReadable() const {
    if (!iconHidden_ && !drawnOnAMenuBar(icon_)) return false;
    return std::ranges::all_of(spacers(), [&](const Item& spacer) { return drawnOnAMenuBar(spacer); });
}

bool GoldenGateSeparators::revealSettled() const {
    return std::ranges::all_of(spacers(), [&](const Item& spacer) {
        auto frame = geometry::windowFrame(*spacer);
        return spacer->length() == restLength(spacer) && frame && frame->width() < 40 && drawnOnAMenuBar(spacer);
    });
}

bool GoldenGateSeparators::hiddenChainIsWhole() const {
    auto fill = restFrame(hiddenFill_);
    auto sep = restFrame(hiddenSep_);
    auto wide = restFrame(hiddenWide_);
    return fill && sep && wide && std::abs(fill->minX() - sep->maxX()) <= touching &&
           std::abs(sep->minX() - wide->maxX()) <= touching;
}

bool GoldenGateSeparators::chainSplitAsDrawn() const {
    auto split = [&](const std::vector<Item>& leftToRight) {
        std::optional<double> edge;  // where the window left of the last one should end
        for (auto it = leftToRight.rbegin(); it != leftToRight.rend(); ++it) {
            const auto frame = geometry::windowFrame(**it);
            const auto screen = geometry::windowScreen(**it);
            const auto main = screens_->mainScreen();
            if (!frame || frame->width() <= 0 || (!screen && !main)) return false;
            if (edge && std::abs(frame->maxX() - *edge) > touching) return true;
            // One too wide for its display takes no room there: the window left of it ends where it ends.
            const bool takesRoom = frame->width() <= (screen ? *screen : *main).frame.width() / 2;
            edge = takesRoom ? frame->minX() : frame->maxX();
        }
        return false;
    };
    return split({hiddenWide_, hiddenSep_, hiddenFill_}) || split({alwaysHiddenSep_, alwaysHiddenFill_});
}

bool GoldenGateSeparators::chainsAreWhole() const {
    if (!restFramesKnown() || !hiddenChainIsWhole() || chainSplitAsDrawn()) return false;
    auto fill = *restFrame(alwaysHiddenFill_);
    auto sep = *restFrame(alwaysHiddenSep_);
    auto wide = *restFrame(hiddenWide_);
    return std::abs(fill.minX() - sep.maxX()) <= touching && fill.maxX() <= wide.minX() + touching;
}

bool GoldenGateSeparators::separatorsAreOrdered() const {
    auto fill = restFrame(alwaysHiddenFill_);
    auto wide = restFrame(hiddenWide_);
    return fill && wide && fill->maxX() <= wide->minX() + 1;
}

bool GoldenGateSeparators::iconIsSafelyRightmost() const {
    if (iconHidden_) return true;
    auto icon = geometry::windowFrame(*icon_);
    if (!icon || icon->width() <= 0) return false;
    return std::ranges::all_of(spacers(), [&](const Item& spacer) {
        auto frame = restFrame(spacer);
        return frame && frame->maxX() <= icon->minX() + 1;
    });
}

bool GoldenGateSeparators::iconIsOnScreen() const { return iconHidden_ || drawnOnAMenuBar(icon_); }

rt::json::Value GoldenGateSeparators::geometry() const {
    auto screens = rt::json::Value::array();
    for (const auto& screen : screens_->screens()) screens.push_back(geometry::screenDescription(screen));
    return {{"mode", std::string(name(mode_))},
            {"icon", itemRecord(*icon_)},
            {"hiddenFill", itemRecord(*hiddenFill_)},
            {"hiddenSep", itemRecord(*hiddenSep_)},
            {"hiddenWide", itemRecord(*hiddenWide_)},
            {"alwaysHiddenFill", itemRecord(*alwaysHiddenFill_)},
            {"alwaysHiddenSep", itemRecord(*alwaysHiddenSep_)},
            {"screens", std::move(screens)}};
}

}  // namespace zorvel::goldengate
