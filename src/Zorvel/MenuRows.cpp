#include "Zorvel/MenuRows.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ZorvelUI/Design/KeyCapDrawing.hpp"

namespace zorvel {

namespace {

bool isEnabled(const platform::MenuItem& item) {
    return item.isEnabled && (!item.action.empty() || item.submenu != nullptr);
}

}  // namespace

MenuRows::Style MenuRows::Style::plain(double menuFontSize) {
    Style style;
    style.trailingFont = FontSpec{menuFontSize - 1, FontSpec::Weight::regular, true};
    style.titleFont = FontSpec{menuFontSize};
    return style;
}

std::set<std::string> MenuRows::Style::defaultGlyphs() {
    return {"⌃", "⌥", "⇧", "⌘", "⇪", "⇥", "↩", "⏎", "⌫", "⌦", "⎋", "←", "→", "↑", "↓", "⋯"};
}

MenuRows::MenuRows(Style style, std::shared_ptr<const TextMeasure> measure)
    : style_(std::move(style)), measure_(std::move(measure)) {}

void MenuRows::set(Row row, const std::shared_ptr<platform::MenuItem>& item) {
    rows_[item.get()] = Record{item, std::move(row)};
}

std::string MenuRows::title(const platform::MenuItem& item) const {
    auto it = rows_.find(&item);
    return it == rows_.end() ? item.title : it->second.row.title;
}

void MenuRows::keepKeyEquivalent(const std::shared_ptr<platform::MenuItem>& item, platform::Menu& menu) {
    auto key = std::exchange(item->keyEquivalent, std::string());
    auto mask = item->keyEquivalentModifierMask;
    if (auto existing = twins_.find(item.get()); existing != twins_.end()) {
        existing->second->keyEquivalent = key;
        existing->second->keyEquivalentModifierMask = mask;
        return;
    }
    auto position = std::ranges::find(menu.items, item);
    if (key.empty() || position == menu.items.end()) return;
    platform::MenuItem twin;
    twin.title = title(*item);
    twin.action = item->action;
    twin.keyEquivalent = key;
    twin.keyEquivalentModifierMask = mask;
    twin.representedObject = item->representedObject;
    twin.isHidden = true;
    twin.allowsKeyEquivalentWhenHidden = true;
    // After the item's alternates, so that an item and its alternates stay adjacent.
    auto insertAt = std::find_if(position + 1, menu.items.end(), [](const auto& next) { return !next->isAlternate; });
    auto inserted = menu.items.insert(insertAt, std::make_shared<platform::MenuItem>(std::move(twin)));
    twins_[item.get()] = *inserted;
}

std::shared_ptr<platform::MenuItem> MenuRows::twin(const platform::MenuItem& item) const {
    auto it = twins_.find(&item);
    return it == twins_.end() ? nullptr : it->second;
}

FontSpec MenuRows::titleFontOf(const Row& row) const {
    if (row.bold || row.tint) return FontSpec{style_.titleFont.pointSize, FontSpec::Weight::bold};
    return style_.titleFont;
}

FontSpec MenuRows::subtitleFont() const { return FontSpec{style_.titleFont.pointSize - 2}; }

std::vector<double> MenuRows::capWidths(const std::vector<std::string>& keys) const {
    std::vector<double> widths;
    for (const auto& key : keys) {
        const auto& font = style_.glyphs.contains(key) ? style_.glyphFont : style_.nameFont;
        widths.push_back(KeyCapDrawing::capWidth(measure_->width(key, font), style_.capHeight, KeyCapDrawing::Weight::menu));
    }
    return widths;
}

double MenuRows::capsWidth(const std::vector<std::string>& keys) const {
    auto widths = capWidths(keys);
    double sum = 0;
    for (double w : widths) sum += w;
    return sum + style_.capGap * static_cast<double>(std::max<std::size_t>(keys.size(), 1) - 1);
}

MenuRows::Title MenuRows::compose(const Row& row, bool highlighted, bool enabled) const {
    Title title;
    title.row = row;
    title.highlighted = highlighted;
    title.enabled = enabled;
    title.boldTitle = row.bold || row.tint.has_value();
    title.ink = highlighted ? "selected" : enabled ? row.tint.value_or("label") : "tertiary";
    title.tabLocation = tabLocation_;
    title.accessibilityTitle = row.subtitle ? row.title + ". " + *row.subtitle : row.title;
    if (row.spokenTrailing) {
        title.accessibilityValue = *row.spokenTrailing;
    } else if (auto text = row.trailing.textValue()) {
        title.accessibilityValue = *text;
    } else if (auto keys = row.trailing.keyList()) {
        title.accessibilityValue = spoken(*keys);
    }
    return title;
}

void MenuRows::draw(const Record& record) {
    bool enabled = isEnabled(*record.item);
    auto& titles = titles_[record.item.get()];
    titles.plain = compose(record.row, false, enabled);
    titles.lit = compose(record.row, true, enabled);
    titles.showingLit = enabled && lit_.lock() == record.item;
}

std::vector<const MenuRows::Record*> MenuRows::recordsIn(const platform::Menu& menu) const {
    std::vector<const Record*> found;
    for (const auto& item : menu.items)
        if (auto it = rows_.find(item.get()); it != rows_.end()) found.push_back(&it->second);
    return found;
}

std::optional<double> MenuRows::trailingWidth(const Row& row) const {
    if (auto keys = row.trailing.keyList()) return capsWidth(*keys);
    if (auto text = row.trailing.textValue()) return std::ceil(measure_->width(*text, style_.trailingFont));
    return std::nullopt;
}

double MenuRows::titleWidth(const platform::MenuItem& item) const {
    auto titles = titles_.find(&item);
    if (titles == titles_.end()) {
        double width = measure_->width(item.title, style_.titleFont);
        // The menu prints the key equivalent of an ordinary item at the right.
        if (!item.keyEquivalent.empty()) width += style_.gap + measure_->width("⌘" + item.keyEquivalent, style_.titleFont);
        return width;
    }
    const auto& shown = titles->second.plain;
    const auto& row = shown.row;
    double icon = row.symbol || row.image ? style_.iconSlot : 0;
    double prefix = icon + measure_->width(row.title, titleFontOf(row));
    double width = prefix;
    if (auto trailing = trailingWidth(row)) width = std::max(shown.tabLocation, prefix + *trailing);
    if (row.subtitle)
        width = std::max(width, icon + measure_->width(*row.subtitle, subtitleFont()));
    return width;
}

double MenuRows::menuWidth(const platform::Menu& menu) const {
    double widest = 0;
    for (const auto& item : menu.items)
        if (!item->isHidden && !item->isSeparator) widest = std::max(widest, titleWidth(*item));
    return std::ceil(widest) + menuInsets;
}

double MenuRows::layout(platform::Menu& menu, double minimumWidth) {
    auto records = recordsIn(menu);
    auto drawAll = [&] {
        for (const auto* record : records) draw(*record);
    };
    double widest = 0;
    bool hasTrailing = false;
    double w1 = 0;
    if (records.empty()) {
        tabLocation_ = 0;
        w1 = menuWidth(menu);
    } else {
        for (const auto* record : records) {
            const auto& row = record->row;
            auto trailing = trailingWidth(row);
            if (!trailing || record->item->isHidden) continue;
            double text = measure_->width(row.title, titleFontOf(row));
            if (row.subtitle) text = std::max(text, measure_->width(*row.subtitle, subtitleFont()));
            widest = std::max(widest, text + style_.iconSlot + style_.gap + *trailing);
            hasTrailing = true;
        }
        tabLocation_ = std::ceil(widest);
        drawAll();
        w1 = menuWidth(menu);
    }
    double excess = menuInsets;
    if (hasTrailing) {
        tabLocation_ = std::ceil(w1);
        drawAll();
        excess = menuWidth(menu) - tabLocation_;
    }
    double wanted = std::max({widest, minimumWidth - excess, w1 - excess});
    tabLocation_ = std::ceil(wanted);
    drawAll();
    trailingMargin_ = excess - 16;
    return std::max(minimumWidth, menuWidth(menu));
}

void MenuRows::willHighlight(const std::shared_ptr<platform::MenuItem>& item) {
    if (auto previous = lit_.lock())
        if (auto titles = titles_.find(previous.get()); titles != titles_.end()) titles->second.showingLit = false;
    lit_ = item;
    if (!item) return;
    auto titles = titles_.find(item.get());
    if (titles != titles_.end() && titles->second.plain.enabled) titles->second.showingLit = true;
}

const MenuRows::Title* MenuRows::attributedTitle(const platform::MenuItem& item) const {
    auto titles = titles_.find(&item);
    if (titles == titles_.end()) return nullptr;
    return titles->second.showingLit ? &titles->second.lit : &titles->second.plain;
}

std::string MenuRows::spoken(const std::vector<std::string>& keys) {
    static const std::map<std::string, std::string> names = {
        {"⌘", "Command"}, {"⌥", "Option"}, {"⌃", "Control"}, {"⇧", "Shift"}, {"⇪", "Caps Lock"},
        {"⇥", "Tab"}, {"↩", "Return"}, {"⏎", "Enter"}, {"⌫", "Delete"}, {"⌦", "Forward Delete"},
        {"⎋", "Escape"}, {"←", "Left Arrow"}, {"→", "Right Arrow"}, {"↑", "Up Arrow"}, {"↓", "Down Arrow"},
        {",", "Comma"}, {".", "Period"}, {"/", "Slash"}, {";", "Semicolon"}, {"'", "Quote"},
        {"Space", "Space"}, {"␣", "Space"}, {"`", "Grave"}, {"[", "Left Bracket"}, {"]", "Right Bracket"},
        {"-", "Minus"}, {"=", "Equals"}, {"\\", "Backslash"}};
    std::string text;
    for (const auto& key : keys) {
        if (!text.empty()) text += ' ';
        auto name = names.find(key);
        text += name == names.end() ? key : name->second;
    }
    return text;
}

}  // namespace zorvel
