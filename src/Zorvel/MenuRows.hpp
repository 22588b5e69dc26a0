#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Image.hpp"
#include "Platform/Menu.hpp"
#include "ZorvelUI/Design/TextMeasure.hpp"

namespace zorvel {

// The status menu's custom rows: an icon slot, a title (bold or tinted on request), an optional second line,
// and a right-aligned trailing column of key caps or short monospaced text. Composes a plain and a lit title
// per item, swaps them as the highlight moves, lines every trailing column up on one tab stop, and keeps key
// equivalents working while the rows show caps. One instance per built menu.
class MenuRows {
public:
    struct Trailing {
        std::variant<std::monostate, std::vector<std::string>, std::string> content;

        static Trailing none() { return {}; }
        static Trailing keys(std::vector<std::string> caps) { return {std::move(caps)}; }
        static Trailing text(std::string text) { return {std::move(text)}; }
        const std::vector<std::string>* keyList() const { return std::get_if<1>(&content); }
        const std::string* textValue() const { return std::get_if<2>(&content); }
        friend bool operator==(const Trailing&, const Trailing&) = default;
    };

    // Colours are design-system token names ("honeyInk", "onHoney"), resolved by the view.
    struct Row {
        std::string title;
        std::optional<std::string> subtitle;
        std::optional<std::string> symbol;
        // Drawn in the icon slot when there is no symbol; a template image takes the title's ink.
        platform::ImageRef image;
        std::optional<std::vector<std::string>> symbolColors;
        Trailing trailing;
        bool bold = false;
        std::optional<std::string> tint;
        // Read by screen readers in place of the trailing column's own text or caps.
        std::optional<std::string> spokenTrailing;
        friend bool operator==(const Row&, const Row&) = default;
    };

    struct Style {
        double capHeight = 19;
        double capGap = 3;
        double capCornerRadius = 0;
        FontSpec glyphFont{14, FontSpec::Weight::medium};
        FontSpec nameFont{12, FontSpec::Weight::semibold};
        std::set<std::string> glyphs = defaultGlyphs();
        FontSpec trailingFont{12, FontSpec::Weight::regular, true};
        FontSpec titleFont{13};
        double iconSlot = 21;
        double gap = 24;

        // The plain default for a menu font of `menuFontSize` points.
        static Style plain(double menuFontSize);
        static std::set<std::string> defaultGlyphs();
    };

    // One composed title: what the view draws for an item in one state.
    struct Title {
        Row row;
        bool highlighted = false;
        bool enabled = true;
        bool boldTitle = false;
        // "selected" (highlighted), a tint token, "label", or "tertiary" (disabled).
        std::string ink;
        double tabLocation = 0;
        std::string accessibilityTitle;
        std::optional<std::string> accessibilityValue;
    };

    // The menu's own insets around its widest title, as the menu window draws them.
    static constexpr double menuInsets = 34;

    MenuRows(Style style, std::shared_ptr<const TextMeasure> measure);

    const Style& style() const { return style_; }
    double tabLocation() const { return tabLocation_; }
    double trailingMargin() const { return trailingMargin_; }

    void set(Row row, const std::shared_ptr<platform::MenuItem>& item);
    std::string title(const platform::MenuItem& item) const;
    void keepKeyEquivalent(const std::shared_ptr<platform::MenuItem>& item, platform::Menu& menu);
    double layout(platform::Menu& menu, double minimumWidth);
    void willHighlight(const std::shared_ptr<platform::MenuItem>& item);

    // The title the item shows now; none for an item without a row.
    const Title* attributedTitle(const platform::MenuItem& item) const;
    // The hidden item that carries an item's key equivalent.
    std::shared_ptr<platform::MenuItem> twin(const platform::MenuItem& item) const;
    std::vector<double> capWidths(const std::vector<std::string>& keys) const;
    double capsWidth(const std::vector<std::string>& keys) const;
    // The width the menu window needs for its items as they are titled now.
    double menuWidth(const platform::Menu& menu) const;

    static std::string spoken(const std::vector<std::string>& keys);

private:
    struct Record {
        std::shared_ptr<platform::MenuItem> item;
        Row row;
    };
    struct Titles {
        Title plain;
        Title lit;
        bool showingLit = false;
    };

    Title compose(const Row& row, bool highlighted, bool enabled) const;
    void draw(const Record& record);
    FontSpec titleFontOf(const Row& row) const;
    FontSpec subtitleFont() const;
    // The width of a row's trailing column; none for a row without one.
    std::optional<double> trailingWidth(const Row& row) const;
    double titleWidth(const platform::MenuItem& item) const;
    std::vector<const Record*> recordsIn(const platform::Menu& menu) const;

    Style style_;
    std::shared_ptr<const TextMeasure> measure_;
    std::map<const platform::MenuItem*, Record> rows_;
    std::map<const platform::MenuItem*, std::shared_ptr<platform::MenuItem>> twins_;
    std::map<const platform::MenuItem*, Titles> titles_;
    std::weak_ptr<platform::MenuItem> lit_;
    double tabLocation_ = 0;
    double trailingMargin_ = 18;
};

}  // namespace zorvel
