#include "MenuBarEngineGoldenGate/TuckPlanner.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

namespace zorvel::goldengate {

namespace {

constexpr double largest = std::numeric_limits<double>::max();
// A margin this large is as good as it gets: the search stops at the first leaf that cuts everywhere with it.
constexpr double marginCap = 48;

enum class Verdict { open, cut, overflowed, ambiguous };

// The search's state on one display: the chain's current left end and the smallest slack met so far.
struct Running {
    double x = 0;
    double margin = largest;
    Verdict verdict = Verdict::open;
};

// Larger is better, compared in order: displays cut, fewer displays open, the capped margin (0 while a display
// is open or overflowed), then the shorter chain.
using Score = std::tuple<int, int, double, double>;

std::optional<Score> score(const std::vector<Running>& running, double total) {
    int cuts = 0;
    int open = 0;
    bool overflowed = false;
    double margin = largest;
    for (const auto& r : running) {
        if (r.verdict == Verdict::ambiguous) return std::nullopt;
        cuts += r.verdict == Verdict::cut;
        open += r.verdict == Verdict::open;
        overflowed |= r.verdict == Verdict::overflowed;
        margin = std::min(margin, r.margin);
    }
    double capped = open > 0 || overflowed ? 0 : std::min(margin, marginCap);
    return Score{cuts, -open, capped, -total};
}

class Search {
public:
    Search(const std::vector<DisplayBar>& displays, int count, double padding)
        : displays_(displays), count_(count), padding_(padding), best_(count, 0), current_(count, 0) {}

    std::vector<double> run() {
        std::vector<Running> running;
        for (const auto& display : displays_) running.push_back({display.chainRightEdge});
        descend(0, running, 0);
        return best_;
    }

private:
    void descend(int depth, const std::vector<Running>& running, double total) {
        if (stop_) return;
        bool anyOpen = std::ranges::any_of(running, [](const Running& r) { return r.verdict == Verdict::open; });
        if (depth < count_ && anyOpen) {
            std::vector<std::pair<double, bool>> ends;
            for (const auto& r : running) ends.emplace_back(r.x, r.verdict == Verdict::open);
            for (double g : TuckPlanner::candidates(ends, displays_, padding_)) {
                auto next = running;
                if (!place(g, next)) continue;
                current_[depth] = g;
                descend(depth + 1, next, total + g);
            }
            current_[depth] = 0;
            return;
        }
        auto leaf = score(running, total);
        if (!leaf || (bestScore_ && *leaf <= *bestScore_)) return;
        bestScore_ = leaf;
        best_ = current_;
        std::fill(best_.begin() + depth, best_.end(), 0.0);
        if (std::get<0>(*leaf) == static_cast<int>(running.size()) && std::get<2>(*leaf) == marginCap) stop_ = true;
    }

    // Puts a spacer of length g on every open display; false when that makes some display ambiguous.
    bool place(double g, std::vector<Running>& running) const {
        for (std::size_t i = 0; i < running.size(); ++i) {
            auto& r = running[i];
            if (r.verdict != Verdict::open) continue;
            const auto& display = displays_[i];
            double drawn = padding_ + g;
            double over = drawn - display.width / 2;
            if (std::abs(over) < TuckPlanner::safety) return false;
            if (over > 0) {
                r.margin = std::min(r.margin, over);
                continue;
            }
            r.margin = std::min(r.margin, -over);
            double b = r.x - drawn;
            if (display.menuEnd + TuckPlanner::safety <= b) {
                r.x = b;
                r.margin = std::min(r.margin, b - display.menuEnd);
            } else if (b < display.cutLine - TuckPlanner::safety) {
                r.margin = std::min(r.margin, display.cutLine - b);
                r.verdict = Verdict::cut;
            } else {
                r.verdict = Verdict::overflowed;
            }
        }
        return true;
    }

    const std::vector<DisplayBar>& displays_;
    int count_;
    double padding_;
    std::optional<Score> bestScore_;
    std::vector<double> best_;
    std::vector<double> current_;
    bool stop_ = false;
};

}  // namespace

std::string_view ChainOutcome::name() const {
    switch (kind) {
        case Kind::cut: return "cut";
        case Kind::overflow: return "overflow";
        case Kind::ambiguous: return "ambiguous";
        case Kind::leak: return "leak";
    }
    return "leak";
}

bool ChainPlan::isClean() const {
    return std::ranges::all_of(outcomes, [](const ChainOutcome& o) { return o.kind == ChainOutcome::Kind::cut; });
}

bool ChainPlan::hasLeak() const {
    return std::ranges::any_of(outcomes, [](const ChainOutcome& o) { return o.kind == ChainOutcome::Kind::leak; });
}

TuckPlanner::Evaluation TuckPlanner::evaluate(const std::vector<double>& lengths, const DisplayBar& display,
                                              double padding) {
    if (lengths.empty()) return {ChainOutcome::leak(), display.chainRightEdge, 0};
    double edge = display.chainRightEdge;
    double margin = largest;
    const double half = display.width / 2;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const int at = static_cast<int>(i);
        const bool last = i + 1 == lengths.size();
        const double drawn = padding + lengths[i];
        if (std::abs(drawn - half) < safety) return {ChainOutcome::ambiguous(at), edge, 0};
        if (drawn > half) {
            margin = std::min(margin, drawn - half);
            if (last) return {ChainOutcome::leak(), edge, 0};
            continue;
        }
        margin = std::min(margin, half - drawn);
        const double next = edge - drawn;
        if (next < display.menuEnd + safety) {
            if (next < display.cutLine - safety)
                return {ChainOutcome::cut(at), edge, std::min(margin, display.cutLine - next)};
            return {ChainOutcome::overflow(at), edge, 0};
        }
        margin = std::min(margin, next - display.menuEnd);
        edge = next;
        if (last) return {ChainOutcome::leak(), next, 0};
    }
    return {ChainOutcome::leak(), edge, 0};
}

std::vector<double> TuckPlanner::candidates(const std::vector<std::pair<double, bool>>& running,
                                            const std::vector<DisplayBar>& displays, double padding) {
    std::vector<double> values{0};
    const std::size_t pairs = std::min(running.size(), displays.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        const auto [x, open] = running[i];
        if (!open) continue;
        const auto& display = displays[i];
        const double w = display.width;
        const double a = std::floor(w / 2 - padding - safety);
        const double b = std::ceil(w / 2 - padding + safety);
        const double d = std::floor(x - padding - display.menuEnd - safety);
        const double g = std::ceil(x - padding - display.cutLine + safety + 1);
        values.insert(values.end(), {a, b, b + 48, d, d - 24, d - 48, g, g + 24, g + 48});
        if (a >= g) values.push_back(std::floor((a + g) / 2));
        if (d > 0) values.push_back(std::floor(d / 2));
    }
    double widest = 0;
    for (const auto& display : displays) widest = std::max(widest, display.width);
    const double ceiling = std::floor(widest / 2);
    for (auto& value : values) value = std::clamp(value, 0.0, ceiling);
    std::ranges::sort(values);
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

ChainPlan TuckPlanner::plan(const std::vector<DisplayBar>& displays, int count, double padding) {
    ChainPlan result;
    result.lengths.assign(static_cast<std::size_t>(std::max(count, 0)), 0.0);
    if (displays.empty()) return result;
    result.lengths = Search(displays, count, padding).run();
    double margin = largest;
    for (const auto& display : displays) {
        auto evaluation = evaluate(result.lengths, display, padding);
        result.outcomes.push_back(evaluation.outcome);
        result.fittedStart.push_back(evaluation.fittedStart);
        margin = std::min(margin, evaluation.margin);
    }
    result.margin = margin;
    return result;
}

}  // namespace zorvel::goldengate
