#include "Sim/DefaultScenario.hpp"

namespace sim {

namespace {

StatusItemSpec item(double length, std::optional<std::string> description, std::uint32_t glyph,
                    std::optional<std::string> identifier = std::nullopt) {
    StatusItemSpec blueprint;
    blueprint.length = length;
    blueprint.description = std::move(description);
    blueprint.identifier = std::move(identifier);
    blueprint.glyphColor = glyph;
    return blueprint;
}

// An application's menus while it is frontmost: its own menu (bold, about 8 points a letter with the
// bar's padding) and the standard ones.
void giveStandardMenus(ApplicationSpec& blueprint) {
    const auto& name = *blueprint.name;
    blueprint.menuTitles = {name, "File", "Edit", "Window", "Help"};
    blueprint.menuWidths = {8.0 * static_cast<double>(name.size()) + 14, 35, 37, 62, 41};
}

ApplicationSpec app(std::string bundleIdentifier, std::string name, std::vector<StatusItemSpec> items,
                    std::uint32_t iconColor) {
    ApplicationSpec blueprint;
    blueprint.bundleIdentifier = std::move(bundleIdentifier);
    blueprint.name = std::move(name);
    blueprint.items = std::move(items);
    blueprint.iconColor = iconColor;
    giveStandardMenus(blueprint);
    return blueprint;
}

ApplicationSpec systemApp(std::string bundleIdentifier, std::string name, std::vector<StatusItemSpec> items) {
    auto blueprint = app(std::move(bundleIdentifier), std::move(name), std::move(items), 0x9A9A9AFF);
    blueprint.system = true;
    blueprint.menuTitles.clear();
    blueprint.menuWidths.clear();
    blueprint.activationPolicy = platform::ActivationPolicy::prohibited;
    return blueprint;
}

}  // namespace

Scenario defaultScenario() {
    Scenario s;
    DisplaySpec laptop;
    laptop.id = 1;
    laptop.name = "Built-in Retina Display";
    laptop.frame = platform::Rect::make(0, 0, 1512, 982);
    laptop.menuBarThickness = 37;
    laptop.notch = DisplaySpec::Notch{663, 849};
    s.displays.push_back(laptop);

    auto finder = app("com.apple.finder", "Finder", {}, 0x3D8BFFFF);
    finder.activationPolicy = platform::ActivationPolicy::regular;
    finder.frontmost = true;
    finder.menuWidths = {56, 35, 37, 43, 29, 62, 41};
    finder.menuTitles = {"Finder", "File", "Edit", "View", "Go", "Window", "Help"};

    auto istat = app("com.bjango.istatmenus.status", "iStat Menus",
                     {item(42, "CPU", 0x2F9E44FF, "cpu"), item(36, "Memory", 0x1C7ED6FF, "memory")}, 0x2B8A3EFF);
    auto itsycal = app("com.mowglii.ItsycalApp", "Itsycal", {item(60, std::nullopt, 0x495057FF)}, 0xE03131FF);
    itsycal.items[0].title = "Mon 5";
    auto betterTouchTool = app("com.hegenberg.BetterTouchTool", "BetterTouchTool",
                               {item(28, "BetterTouchTool", 0x7048E8FF)}, 0x7048E8FF);
    betterTouchTool.running = false;

    s.applications = {
        finder,
        app("com.getdropbox.dropbox", "Dropbox", {item(28, "Dropbox", 0x0061FEFF)}, 0x0061FEFF),
        app("com.google.drivefs", "Google Drive", {item(28, "Google Drive", 0x1FA463FF)}, 0x1FA463FF),
        app("com.backblaze.bzbmenu", "Backblaze", {item(24, "Backblaze", 0xD9480FFF)}, 0xD9480FFF),
        app("com.docker.docker", "Docker Desktop", {item(30, "Docker Desktop is running", 0x1D63EDFF)}, 0x1D63EDFF),
        app("io.tailscale.ipn.macsys", "Tailscale", {item(26, "Tailscale", 0x343A40FF)}, 0x343A40FF),
        app("at.obdev.littlesnitch.agent", "Little Snitch Agent", {item(26, "Little Snitch", 0xF08C00FF)},
            0xF08C00FF),
        app("org.pqrs.Karabiner-Menu", "Karabiner-Menu", {item(28, std::nullopt, 0x868E96FF)}, 0x868E96FF),
        app("com.knollsoft.Rectangle", "Rectangle", {item(24, "Rectangle", 0x5C7CFAFF)}, 0x5C7CFAFF),
        app("com.if.Amphetamine", "Amphetamine", {item(24, "Amphetamine", 0xF76707FF)}, 0xF76707FF),
        app("pl.maketheweb.cleanshotx", "CleanShot X", {item(28, "CleanShot", 0x15AABFFF)}, 0x15AABFFF),
        app("com.runningwithcrayons.Alfred", "Alfred", {item(28, "Alfred", 0x5F3DC4FF)}, 0x5F3DC4FF),
        app("com.agilebits.onepassword7", "1Password 7", {item(28, "1Password", 0x0572ECFF, "onepassword-extra")},
            0x0572ECFF),
        istat,
        app("com.flexibits.fantastical2.mac", "Fantastical", {item(28, "Fantastical", 0xE8590CFF)}, 0xE8590CFF),
        itsycal,
        betterTouchTool,
        systemApp("com.apple.Spotlight", "Spotlight", {item(30, "Spotlight", 0x212529FF)}),
        systemApp("com.apple.controlcenter", "Control Center",
                  {item(39, "Battery", 0x212529FF), item(30, "Wi-Fi", 0x212529FF),
                   item(30, "Control Center", 0x212529FF), item(126, "Clock", 0x212529FF)}),
    };
    s.applications.back().items.back().title = "Mon 5 Jan  09:00";
    return s;
}

}  // namespace sim
