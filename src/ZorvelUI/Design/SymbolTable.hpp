#pragma once

#include <set>
#include <string>
#include <string_view>

namespace zorvel::design {

// The system's symbol names ("gearshape", "eye.slash") mapped onto glyphs of the one open line-icon set the
// views draw with (typography::symbols). A name the table lacks is drawn as a neutral glyph and reported
// once, never drawn as nothing.
namespace SymbolTable {

// The glyph of a symbol as UTF-8; empty for an empty name (no symbol, nothing to draw).
std::string glyph(std::string_view name);
bool contains(std::string_view name);
// Every name in the table, in order.
std::set<std::string_view> names();
// The names asked for that fell back to the neutral glyph, so far in this process.
std::set<std::string> missingNames();

}  // namespace SymbolTable

}  // namespace zorvel::design
