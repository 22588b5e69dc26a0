#pragma once

#include <cstddef>
#include <set>
#include <vector>

namespace zorvel::classic {

// The positions of one longest strictly increasing subsequence of xs. Among equally long runs into a position
// the one from the earliest predecessor wins, and the run that ends earliest wins overall, so planners that
// keep these items in place agree with one another. Quadratic; lanes hold a few dozen items.
std::set<std::size_t> longestIncreasingRun(const std::vector<double>& xs);

}  // namespace zorvel::classic
