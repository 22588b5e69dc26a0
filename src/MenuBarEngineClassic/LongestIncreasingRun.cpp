#include "MenuBarEngineClassic/LongestIncreasingRun.hpp"

namespace zorvel::classic {

std::set<std::size_t> longestIncreasingRun(const std::vector<double>& xs) {
    const std::size_t n = xs.size();
    if (n == 0) return {};
    std::vector<std::size_t> length(n, 1);
    std::vector<std::ptrdiff_t> predecessor(n, -1);
    std::size_t best = 0;
    for (std::size_t i = 1; i < n; ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (xs[j] < xs[i] && length[j] + 1 > length[i]) {
                length[i] = length[j] + 1;
                predecessor[i] = static_cast<std::ptrdiff_t>(j);
            }
        }
        if (length[best] < length[i]) best = i;
    }
    std::set<std::size_t> run;
    for (auto at = static_cast<std::ptrdiff_t>(best); at != -1;
         at = predecessor[static_cast<std::size_t>(at)]) {
        run.insert(static_cast<std::size_t>(at));
    }
    return run;
}

}  // namespace zorvel::classic
