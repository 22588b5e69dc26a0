#pragma once

#include <cstddef>
#include <set>
#include <vector>

namespace zorvel {

// The positions of one longest strictly increasing subsequence of xs. Among equally long runs into a position
// the one from the earliest predecessor wins, and the run that ends earliest wins overall, so planners that
// keep these items in place agree with one another. Quadratic; lanes hold a few dozen items.
// Pinned positions (items that cannot move) outweigh all the others: the run holds as many of them as can
// stand in order, and is the longest such run, so the items that can move are placed around them.
std::set<std::size_t> longestIncreasingRun(const std::vector<double>& xs, const std::set<std::size_t>& pinned = {});

}  // namespace zorvel
