#include "Sim/MenuBar.hpp"

#include <algorithm>
#include <utility>

#include "Runtime/SpawnFor.hpp"
#include "Sim/Coordinates.hpp"
#include "Sim/World.hpp"

namespace sim {

namespace {

// How close to the top edge the pointer has to be to bring down an automatically hidden bar.
constexpr double topEdgeBand = 3;
// Places summed in another order differ in the last digits.
constexpr double placeTolerance = 0.5;

double intersectionArea(const platform::Rect& a, const platform::Rect& b) {
    double w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    double h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

MenuBar::MenuBar(World& world) : world_(world) {}

void MenuBar::configure(MenuBarSettings settings) {
    auto guard = world_.lock();
    settings_ = settings;
    changed();
    world_.displays().setMenuBarAutoHide(settings.autoHide);
}

MenuBarSettings MenuBar::settings() const {
    auto guard = world_.lock();
    auto settings = settings_;
    settings.autoHide = world_.displays().menuBarAutoHide();
    return settings;
}

void MenuBar::setItemSpacing(double spacing) {
    auto guard = world_.lock();
    settings_.itemSpacing = spacing;
    changed();
}

void MenuBar::setSystemSpacing(std::optional<double> spacing) {
    auto guard = world_.lock();
    if (systemSpacing_ == spacing) return;
    systemSpacing_ = spacing;
    changed();
}

double MenuBar::followingSystemSpacing(double scenarioValue) const {
    constexpr double systemDefault = 16;
    if (!systemSpacing_) return scenarioValue;
    return std::max(0.0, scenarioValue + *systemSpacing_ - systemDefault);
}

double MenuBar::itemGap() const {
    auto guard = world_.lock();
    if (drawnByAgent()) return 0;
    return followingSystemSpacing(settings_.itemSpacing);
}

double MenuBar::itemPadding() const {
    auto guard = world_.lock();
    return followingSystemSpacing(settings_.itemPadding);
}

void MenuBar::setSeatingDelay(std::optional<rt::Duration> delay) {
    auto guard = world_.lock();
    settings_.seatingDelay = delay;
}

ItemId MenuBar::addItem(platform::ProcessId owner, const StatusItemSpec& blueprint, bool seatNow) {
    auto guard = world_.lock();
    BarItem item;
    item.id = nextId_++;
    item.owner = owner;
    auto app = world_.applications().byPid(owner);
    item.system = app && app->blueprint.system;
    item.length = blueprint.length;
    item.autosaveName = blueprint.autosaveName.value_or("");
    auto& siblings = itemsByOwner_[owner];
    item.indexName = "Item-" + std::to_string(siblings.size());
    item.blueprint = blueprint;
    auto id = item.id;
    items_.emplace(id, std::move(item));
    siblings.push_back(id);
    changed();
    if (seatNow) {
        auto& stored = items_.at(id);
        stored.seated = true;
        (stored.system ? systemOrder_ : order_).push_back(id);
        changed();
        rememberPosition(id);
        notePlaceAmongEarlier(id);
    } else {
        scheduleSeating(id);
    }
    return id;
}

void MenuBar::scheduleSeating(ItemId id) {
    if (!settings_.seatingDelay) return;
    rt::scheduleFor(world_.loop(), *settings_.seatingDelay, world_.weak(),
                    [id](World& world) { world.menuBar().seat(id); });
}

std::optional<double> MenuBar::rememberedOffsetOf(const BarItem& item) const {
    auto key = appKeyOf(item);
    if (!key) return std::nullopt;
    auto app = remembered_.find(*key);
    if (app == remembered_.end()) return std::nullopt;
    auto found = app->second.find(savedNameOf(item));
    return found == app->second.end() ? std::nullopt : std::optional(found->second);
}

void MenuBar::seat(ItemId id) {
    auto guard = world_.lock();
    auto it = items_.find(id);
    if (it == items_.end() || it->second.seated) return;
    auto& item = it->second;
    auto& order = item.system ? systemOrder_ : order_;
    std::size_t index = 0;
    auto remembered = rememberedOffsetOf(item);
    if (remembered) {
        // Right of the nearest item (going leftwards) whose right edge lies at least as far from the end.
        for (std::size_t i = order.size(); i-- > 0;) {
            auto offset = offsetOf(order[i]);
            if (offset && *offset >= *remembered) {
                index = i + 1;
                break;
            }
        }
    }
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(index), id);
    item.seated = true;
    changed();
    if (!remembered) rememberPosition(id);
    notePlaceAmongEarlier(id);
}

void MenuBar::removeItem(ItemId id) {
    auto guard = world_.lock();
    // As a Mac saves an item's place when it goes away, for the next launch.
    if (auto it = items_.find(id); it != items_.end() && it->second.seated) rememberPosition(id);
    eraseItem(id);
}

void MenuBar::removeItemsOf(platform::ProcessId owner) {
    auto guard = world_.lock();
    // Every place is saved before any item goes, since one leaving moves the places of those left of it.
    auto ids = itemsOf(owner);
    for (auto id : ids)
        if (items_.at(id).seated) rememberPosition(id);
    for (auto id : ids) eraseItem(id);
}

void MenuBar::eraseItem(ItemId id) {
    auto it = items_.find(id);
    if (it == items_.end()) return;
    if (auto owned = itemsByOwner_.find(it->second.owner); owned != itemsByOwner_.end()) {
        std::erase(owned->second, id);
        if (owned->second.empty()) itemsByOwner_.erase(owned);
    }
    items_.erase(it);
    placesAmongEarlier_.erase(id);
    std::erase(order_, id);
    std::erase(systemOrder_, id);
    changed();
}

void MenuBar::setLength(ItemId id, double length) {
    withItem(id, [&](BarItem& item) { item.length = length; });
}

void MenuBar::setAutosaveName(ItemId id, std::string name) {
    withItem(id, [&](BarItem& item) {
        item.autosaveName = std::move(name);
        auto key = appKeyOf(item);
        if (!key) return;
        if (auto policies = policies_.find(*key); policies != policies_.end())
            if (auto policy = policies->second.find(item.autosaveName); policy != policies->second.end())
                item.blueprint.policy = policy->second;
    });
}

bool MenuBar::withItem(ItemId id, const std::function<void(BarItem&)>& fn) {
    auto guard = world_.lock();
    auto it = items_.find(id);
    if (it == items_.end()) return false;
    fn(it->second);
    changed();
    return true;
}

std::optional<BarItem> MenuBar::item(ItemId id) const {
    auto guard = world_.lock();
    auto it = items_.find(id);
    if (it == items_.end()) return std::nullopt;
    return it->second;
}

const BarItem* MenuBar::findItem(ItemId id) const {
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : &it->second;
}

std::vector<ItemId> MenuBar::itemsOf(platform::ProcessId owner) const {
    auto guard = world_.lock();
    auto owned = itemsByOwner_.find(owner);
    return owned == itemsByOwner_.end() ? std::vector<ItemId>{} : owned->second;
}

double MenuBar::thickness() const {
    auto guard = world_.lock();
    auto display = world_.displays().mainDisplay();
    return display ? display->menuBarThickness : 24;
}

bool MenuBar::drawnByAgent() const { return world_.barDrawnByAgent(); }

double MenuBar::drawnWidthOf(const BarItem& item) const {
    constexpr double squareLength = 22;
    double length = item.length == platform::squareStatusItemLength ? squareLength : widthOf(item);
    return length + itemPadding();
}

std::vector<MenuBar::RowSlot> MenuBar::rowOn(const DisplaySpec& display) const {
    auto guard = world_.lock();
    std::vector<RowSlot> row;
    double x = display.frame.maxX();
    double half = display.frame.width() / 2;
    auto ids = drawOrder();
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        const auto& item = items_.at(*it);
        double width = drawnWidthOf(item);
        RowSlot slot{item.id, item.owner, item.system, x - width, width, width <= half, omittedOn(item, display)};
        if (slot.omitted) slot.takesRoom = false;
        if (slot.takesRoom) x -= width;
        row.push_back(slot);
    }
    std::ranges::reverse(row);
    return row;
}

bool MenuBar::omittedOn(const BarItem& item, const DisplaySpec& display) const {
    const auto& faults = world_.faults().agent;
    if (auto missing = faults.missingItems.find(display.id); missing != faults.missingItems.end())
        if (missing->second.contains(item.autosaveName)) return true;
    if (auto lost = faults.lostApplications.find(display.id); lost != faults.lostApplications.end()) {
        const auto* app = world_.applications().findByPid(item.owner);
        if (app && app->blueprint.bundleIdentifier && lost->second.contains(*app->blueprint.bundleIdentifier)) return true;
    }
    return false;
}

void MenuBar::agentFaultsChanged() {
    auto guard = world_.lock();
    changed();
}

void MenuBar::seatEveryItemAgain() {
    auto guard = world_.lock();
    auto ids = std::exchange(order_, {});
    std::ranges::sort(ids);  // ids grow as items are made
    for (auto id : ids) {
        const auto place = placesAmongEarlier_.find(id);
        // Right of the nearest item (going leftwards) whose right edge lies at least as far from the end.
        std::size_t index = 0;
        double edge = systemWidthAsMade();
        for (std::size_t i = order_.size(); i-- > 0 && place != placesAmongEarlier_.end();) {
            if (edge >= place->second - placeTolerance) {
                index = i + 1;
                break;
            }
            edge += widthAsMade(items_.at(order_[i]));
        }
        order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(index), id);
    }
    changed();
}

double MenuBar::widthAsMade(const BarItem& item) const {
    BarItem asMade = item;
    asMade.length = item.blueprint.length;
    return drawnWidthOf(asMade);
}

double MenuBar::systemWidthAsMade() const {
    double width = 0;
    for (auto id : systemOrder_) width += widthAsMade(items_.at(id));
    return width;
}

void MenuBar::notePlaceAmongEarlier(ItemId id) {
    double offset = systemWidthAsMade();
    for (auto it = order_.rbegin(); it != order_.rend() && *it != id; ++it)
        if (*it < id) offset += widthAsMade(items_.at(*it));
    placesAmongEarlier_[id] = offset;
}

std::uint64_t MenuBar::revision() const {
    auto guard = world_.lock();
    return revision_;
}

double MenuBar::widthOf(const BarItem& item) const {
    if (item.length >= 0) return item.length;
    if (item.length == platform::squareStatusItemLength) return thickness();
    if (item.length == platform::variableStatusItemLength) {
        double content = 0;
        if (item.button.image) content += item.button.image->width / 2.0;
        if (!item.button.title.empty()) content += 7.0 * static_cast<double>(item.button.title.size());
        return content > 0 ? content + 8 : 0;
    }
    return 0;
}

std::optional<MenuBar::Area> MenuBar::area() const {
    auto display = world_.displays().mainDisplay();
    if (!display) return std::nullopt;
    return Area{display->frame.maxX(), display->frame.maxY() - display->menuBarThickness,
                world_.displays().primaryDisplayHeight()};
}

std::vector<ItemId> MenuBar::drawOrder() const {
    auto all = order_;
    all.insert(all.end(), systemOrder_.begin(), systemOrder_.end());
    return all;
}

std::vector<MenuBar::MenuTitle> MenuBar::menuTitles() const {
    auto guard = world_.lock();
    auto display = world_.displays().mainDisplay();
    return display ? menuTitlesOn(*display) : std::vector<MenuTitle>{};
}

std::vector<MenuBar::MenuTitle> MenuBar::menuTitlesOn(const DisplaySpec& display) const {
    auto guard = world_.lock();
    std::vector<MenuTitle> titles;
    double x = display.frame.minX() + appleMenuWidth;
    auto gap = Displays::notchGap(display);
    std::vector<double> widths;
    if (auto pid = world_.applications().frontmost()) {
        if (auto app = world_.applications().byPid(*pid)) widths = app->blueprint.menuWidths;
    }
    for (double w : widths) {
        // Menus do not run under the camera housing; the next title continues right of it.
        if (gap && x < gap->second && x + w > gap->first) x = gap->second;
        titles.push_back({x, w});
        x += w;
    }
    return titles;
}

double MenuBar::menusEndX() const {
    auto guard = world_.lock();
    auto display = world_.displays().mainDisplay();
    if (!display) return 0;
    auto titles = menuTitles();
    return titles.empty() ? display->frame.minX() + appleMenuWidth : titles.back().x + titles.back().width;
}

const MenuBar::Layout& MenuBar::layout() const {
    LayoutKey key{world_.displays().revision(), world_.applications().frontmost()};
    if (!layout_ || !(layout_->key == key)) {
        Layout fresh{std::move(key), computePlacedItems(), {}};
        for (std::size_t i = 0; i < fresh.items.size(); ++i) fresh.index.emplace(fresh.items[i].id, i);
        layout_ = std::move(fresh);
    }
    return *layout_;
}

std::vector<PlacedItem> MenuBar::placedItems() const {
    auto guard = world_.lock();
    return layout().items;
}

std::vector<PlacedItem> MenuBar::computePlacedItems() const {
    std::vector<PlacedItem> placed;
    auto bar = area();
    if (!bar) return placed;
    auto display = *world_.displays().mainDisplay();
    if (drawnByAgent()) {
        for (const auto& cell : world_.menuBarAgent().bar(display.id)->cells) {
            auto frame = platform::Rect::make(cell.frame.minX(), bar->top, cell.frame.width(), cell.frame.height());
            placed.push_back({cell.item, cell.owner, cell.system, frame, cell.frame, cell.visibility});
        }
        return placed;
    }
    auto gap = Displays::notchGap(display);
    double menusEnd = menusEndX();
    double height = display.menuBarThickness;
    auto ids = drawOrder();
    const double spacing = itemGap();
    double x = bar->right;
    std::vector<PlacedItem> rightToLeft;
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        const auto& item = items_.at(*it);
        double width = widthOf(item);
        x -= width;
        PlacedItem p;
        p.id = item.id;
        p.owner = item.owner;
        p.system = item.system;
        p.frame = platform::Rect::make(x, bar->top, width, height);
        p.globalFrame = toGlobal(p.frame, bar->primaryHeight);
        if (width <= 0) {
            p.visibility = ItemVisibility::noWidth;
        } else if (p.frame.minX() < display.frame.minX()) {
            p.visibility = ItemVisibility::offScreen;
        } else if (gap && p.frame.minX() < gap->second && p.frame.maxX() > gap->first) {
            p.visibility = ItemVisibility::inNotch;
        } else if (p.frame.minX() < menusEnd) {
            p.visibility = ItemVisibility::underMenus;
        }
        rightToLeft.push_back(p);
        x -= spacing;
    }
    placed.assign(rightToLeft.rbegin(), rightToLeft.rend());
    return placed;
}

std::optional<PlacedItem> MenuBar::placed(ItemId id) const {
    auto guard = world_.lock();
    const auto* found = findPlaced(id);
    return found ? std::optional(*found) : std::nullopt;
}

const PlacedItem* MenuBar::findPlaced(ItemId id) const {
    const auto& current = layout();
    auto found = current.index.find(id);
    return found == current.index.end() ? nullptr : &current.items[found->second];
}

std::optional<platform::StatusItemWindow> MenuBar::window(ItemId id) const {
    auto guard = world_.lock();
    auto p = placed(id);
    if (!p) return std::nullopt;
    platform::StatusItemWindow window;
    window.windowNumber = items_.at(id).windowNumber();
    window.frame = p->frame;
    double best = 0;
    for (const auto& display : world_.displays().blueprints()) {
        double overlap = intersectionArea(display.frame, p->frame);
        if (overlap > best) {
            best = overlap;
            window.screen = world_.displays().screenOf(display);
        }
    }
    window.occlusionVisible = isShown() && p->visibility == ItemVisibility::visible;
    return window;
}

void MenuBar::changed() {
    layout_.reset();
    ++revision_;
    world_.changes().changed();
}

bool MenuBar::isShown() const {
    auto guard = world_.lock();
    if (!world_.displays().menuBarAutoHide()) return true;
    if (!revealed_ && atTopSince_ && world_.loop().now() - *atTopSince_ >= settings_.autoHideRevealDelay) {
        revealed_ = true;
    }
    return revealed_;
}

void MenuBar::pointerMoved(platform::Point global) {
    auto guard = world_.lock();
    if (!world_.displays().menuBarAutoHide()) {
        atTopSince_.reset();
        revealed_ = false;
        return;
    }
    const bool wasShown = isShown();
    auto display = world_.displays().mainDisplay();
    if (!display) return;
    auto top = toGlobal(display->frame, world_.displays().primaryDisplayHeight());
    bool across = global.x >= top.minX() && global.x < top.maxX();
    double depth = global.y - top.minY();
    bool atTop = across && depth >= 0 && depth < topEdgeBand;
    bool onBar = across && depth >= 0 && depth < display->menuBarThickness;
    if (wasShown) {
        if (onBar) return;
        revealed_ = false;
        atTopSince_.reset();
        world_.changes().changed();
        return;
    }
    if (!atTop) {
        atTopSince_.reset();
    } else if (!atTopSince_) {
        atTopSince_ = world_.loop().now();
        scheduleReveal(*atTopSince_);
    }
}

void MenuBar::scheduleReveal(rt::MonoTime since) {
    rt::scheduleFor(world_.loop(), settings_.autoHideRevealDelay, world_.weak(), [since](World& world) {
        auto guard = world.lock();
        auto& bar = world.menuBar();
        if (bar.atTopSince_ != since || bar.revealed_) return;
        if (bar.isShown()) world.changes().changed();
    });
}

std::optional<PlacedItem> MenuBar::hitTest(platform::Point global) const {
    auto guard = world_.lock();
    if (!isShown()) return std::nullopt;
    if (drawnByAgent()) {
        auto cell = world_.menuBarAgent().hit(global);
        if (!cell) return std::nullopt;
        auto frame = cell->frame;
        frame.origin.y = world_.displays().primaryDisplayHeight() - cell->frame.maxY();
        return PlacedItem{cell->item, cell->owner, cell->system, frame, cell->frame, cell->visibility};
    }
    for (const auto& p : placedItems()) {
        if (p.visibility == ItemVisibility::visible && p.globalFrame.contains(global)) return p;
    }
    return std::nullopt;
}

void MenuBar::moveItem(ItemId id, platform::Point release) {
    auto guard = world_.lock();
    auto it = items_.find(id);
    if (it == items_.end() || it->second.system || !it->second.seated) return;
    // Where each other item sits on the bar the item was dropped on; one that takes no room there stands
    // where it would start.
    std::vector<std::pair<ItemId, double>> middles;
    auto dropped = drawnByAgent() ? world_.menuBarAgent().displayAt(release.x) : std::nullopt;
    if (dropped) {
        for (const auto& slot : rowOn(*dropped))
            if (!slot.system) middles.emplace_back(slot.id, slot.takesRoom ? slot.minX + slot.width / 2 : slot.minX + slot.width);
    } else {
        for (const auto& p : placedItems())
            if (!p.system) middles.emplace_back(p.id, p.frame.midX());
    }
    std::erase(order_, id);
    std::size_t index = 0;
    for (const auto& [other, middle] : middles) {
        if (other != id && middle < release.x) ++index;
    }
    order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(index), id);
    changed();
    rememberPosition(id);
    notePlaceAmongEarlier(id);
}

void MenuBar::setRememberedPosition(const std::string& appKey, const std::string& autosaveName,
                                    double offset) {
    auto guard = world_.lock();
    remembered_[appKey][autosaveName] = offset;
}

void MenuBar::setDragPolicy(const std::string& appKey, const std::string& autosaveName, DragPolicy policy) {
    auto guard = world_.lock();
    policies_[appKey][autosaveName] = policy;
}

void MenuBar::rememberPosition(ItemId id) {
    const auto& item = items_.at(id);
    auto key = appKeyOf(item);
    auto offset = offsetOf(id);
    if (!key || !offset) return;
    // An application's items are seated one by one in the order they were made, each against the bar as it
    // is then: the place saved leaves out its siblings made after it that stand right of it, which are not
    // there yet when it comes back.
    const auto* self = findPlaced(id);
    for (auto sibling : itemsOf(item.owner)) {
        const auto* other = sibling > id ? findPlaced(sibling) : nullptr;
        if (self && other && other->frame.minX() >= self->frame.maxX()) *offset -= other->frame.width() + itemGap();
    }
    remembered_[*key][savedNameOf(item)] = *offset;
}

std::string MenuBar::savedNameOf(const BarItem& item) const {
    return item.autosaveName.empty() ? item.indexName : item.autosaveName;
}

std::optional<std::string> MenuBar::appKeyOf(const BarItem& item) const {
    auto app = world_.applications().byPid(item.owner);
    if (!app) return std::nullopt;
    return app->blueprint.key();
}

std::optional<double> MenuBar::offsetOf(ItemId id) const {
    auto bar = area();
    auto p = placed(id);
    if (!bar || !p) return std::nullopt;
    return bar->right - p->frame.maxX();
}

}  // namespace sim
