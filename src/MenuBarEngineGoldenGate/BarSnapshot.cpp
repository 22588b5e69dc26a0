#include "MenuBarEngineGoldenGate/BarSnapshot.hpp"

#include <algorithm>
#include <cmath>

namespace zorvel::goldengate {

namespace {

constexpr double edgeSlack = 2;
constexpr double sameCellSlack = 1;
constexpr double drawnTolerance = 3;

bool sameReport(const BarWindow& a, const BarWindow& b) {
    if (a.cells.size() != b.cells.size()) return false;
    for (std::size_t i = 0; i < a.cells.size(); ++i) {
        const auto& x = a.cells[i];
        const auto& y = b.cells[i];
        if (x.isOverflowChevron != y.isOverflowChevron || std::abs(x.frame.minX() - y.frame.minX()) > sameCellSlack ||
            std::abs(x.frame.width() - y.frame.width()) > sameCellSlack)
            return false;
    }
    return true;
}

}  // namespace

bool BarWindow::showsChevron() const {
    return std::ranges::any_of(cells, &BarCell::isOverflowChevron);
}

std::optional<double> BarWindow::chevronEnd() const {
    std::optional<double> end;
    for (const auto& cell : cells)
        if (cell.isOverflowChevron) end = std::max(end.value_or(cell.frame.maxX()), cell.frame.maxX());
    return end;
}

bool BarWindow::draws(double midX, double tolerance) const {
    const auto chevronEnd = this->chevronEnd();
    return std::ranges::any_of(cells, [&](const BarCell& cell) {
        if (cell.isOverflowChevron || std::abs(cell.frame.midX() - midX) > tolerance) return false;
        return !chevronEnd || cell.frame.midX() > *chevronEnd;
    });
}

std::vector<BarWindow> BarSnapshot::windowsOnDisplay(double minX, double maxX) const {
    std::vector<BarWindow> found;
    for (const auto& window : windows)
        if (std::abs(window.frame.minX() - minX) < edgeSlack && std::abs(window.frame.maxX() - maxX) < edgeSlack)
            found.push_back(window);
    return found;
}

std::vector<BarWindow> BarSnapshot::distinctWindowsOnDisplay(double minX, double maxX) const {
    std::vector<BarWindow> kept;
    for (auto& window : windowsOnDisplay(minX, maxX))
        if (std::ranges::none_of(kept, [&](const BarWindow& k) { return sameReport(k, window); }))
            kept.push_back(std::move(window));
    return kept;
}

bool BarSnapshot::drawsOnDisplay(double midX, double minX, double maxX) const {
    return std::ranges::any_of(windowsOnDisplay(minX, maxX),
                               [&](const BarWindow& window) { return window.draws(midX, drawnTolerance); });
}

}  // namespace zorvel::goldengate
