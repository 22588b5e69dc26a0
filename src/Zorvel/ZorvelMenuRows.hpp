#pragma once

#include <string>

#include "Zorvel/MenuRows.hpp"

namespace zorvel::ZorvelMenuRows {

// The app's row style, built on the plain default with the design system's key caps.
MenuRows::Style style(const TextMeasure& measure);
// The row that announces an available update.
MenuRows::Row updateRow(std::string title, std::string subtitle);

}  // namespace zorvel::ZorvelMenuRows
