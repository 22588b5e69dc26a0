#pragma once

#include <QString>

namespace simdesktop {

class DesignTokens;

// The widgets' style sheets, made from the design system's tokens: paper ground, cards, outline buttons and
// the one honey accent.
struct Styles {
    static QString window(const DesignTokens& tokens);
};

}  // namespace simdesktop
