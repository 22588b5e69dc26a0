#include "MenuBarEngine/LongestIncreasingRun.hpp"

namespace zorvel {

std::set<std::size_t> longestIncreasingRun(const std::vector<double>& xs, const std::set<std::size_t>& pinned) {
    const std::size_t n = xs.size();
    if (n == 0) return {};
    auto weight = [&](std::size_t i) { return pinned.contains(i) ? n + 1 : std::size_t{1}; };
    std::vector<std::size_t> score(n);
    std::vector<std::ptrdiff_t> predecessor(n, -1);
    std::size_t best = 0;
    for (std::size_t i = 0; i < n; ++i) {
        score[i] = weight(i);
        for (std::size_t j = 0; j < i; ++j) {
            if (xs[j] < xs[i] && score[j] + weight(i) > score[i]) {
                score[i] = score[j] + weight(i);
                predecessor[i] = static_cast<std::ptrdiff_t>(j);
            }
        }
        if (score[best] < score[i]) best = i;
    }
    std::set<std::size_t> run;
    for (auto at = static_cast<std::ptrdiff_t>(best); at != -1;
         at = predecessor[static_cast<std::size_t>(at)]) {
        run.insert(static_cast<std::size_t>(at));
    }
    return run;
}

}  // namespace zorvel
