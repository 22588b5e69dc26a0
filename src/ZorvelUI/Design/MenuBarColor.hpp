#pragma once

#include <memory>
#include <optional>

#include "Platform/DesktopPictures.hpp"
#include "Platform/Screens.hpp"
#include "Runtime/MainLoop.hpp"

namespace zorvel::design {

// The colour of the menu bar, sampled from the top of the main screen's desktop picture (the bar is
// translucent over it). A sample is reused for a minute before the picture is read again. Main loop only.
class MenuBarColor {
public:
    // Components from 0 to 1.
    struct Color {
        double red = 0;
        double green = 0;
        double blue = 0;
        friend bool operator==(const Color&, const Color&) = default;
    };
    struct Sample {
        Color color;
        bool isDark = false;
        rt::MonoTime time;
    };

    static constexpr auto reuseFor = rt::seconds(60);
    // Luma (0.299 R + 0.587 G + 0.114 B) below this counts as dark.
    static constexpr double darknessThreshold = 0.55;

    MenuBarColor(std::shared_ptr<platform::Screens> screens, std::shared_ptr<platform::DesktopPictures> pictures,
                 rt::MainLoop& loop)
        : screens_(std::move(screens)), pictures_(std::move(pictures)), loop_(loop) {}

    // The cached colour while it is younger than a minute; else the average of the picture's top twentieth
    // (at least one row), which becomes the cache. None without a main screen or a readable picture; the
    // cache then keeps what it had.
    std::optional<Color> sampled();
    // The last successful sample; none before the first.
    const std::optional<Sample>& cache() const { return cache_; }

    static bool isDark(const Color& color);

private:
    std::shared_ptr<platform::Screens> screens_;
    std::shared_ptr<platform::DesktopPictures> pictures_;
    rt::MainLoop& loop_;
    std::optional<Sample> cache_;
};

}  // namespace zorvel::design
