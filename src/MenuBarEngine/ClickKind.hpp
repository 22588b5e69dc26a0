#pragma once

namespace zorvel {

// How an item is to be clicked; never stored.
enum class ClickKind {
    left,
    right,
    option,  // an Option-click
};

}  // namespace zorvel
