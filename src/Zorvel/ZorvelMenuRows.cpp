#include "Zorvel/ZorvelMenuRows.hpp"

#include <algorithm>

#include "ZorvelUI/Design/KeyCapDrawing.hpp"

namespace zorvel::ZorvelMenuRows {

MenuRows::Style style(const TextMeasure& measure) {
    double m = measure.menuFontSize();
    auto style = MenuRows::Style::plain(m);
    style.capHeight = KeyCapDrawing::menuCapHeight({"⌘"}, m, measure);
    style.capGap = 2;
    style.capCornerRadius = KeyCapDrawing::cornerRadius(KeyCapDrawing::Weight::menu);
    style.glyphFont = FontSpec{KeyCapDrawing::fontSize("⌘", m, KeyCapDrawing::Weight::menu), FontSpec::Weight::medium};
    style.nameFont = FontSpec{std::max(m, 12.0), FontSpec::Weight::medium};
    style.glyphs = KeyCapDrawing::symbolKeys();
    return style;
}

MenuRows::Row updateRow(std::string title, std::string subtitle) {
    MenuRows::Row row;
    row.title = std::move(title);
    row.subtitle = std::move(subtitle);
    row.symbol = "arrow.down.circle.fill";
    row.symbolColors = std::vector<std::string>{"onHoney", "honey"};
    row.bold = true;
    return row;
}

}  // namespace zorvel::ZorvelMenuRows
