#include "Zorvel/ZorvelMainMenu.hpp"

namespace zorvel::ZorvelMainMenu {

namespace {

constexpr std::uint64_t command = 0x100000;

platform::MenuItem item(std::string title, std::string action, std::string key = "", std::uint64_t mask = command,
                        bool toTarget = false) {
    platform::MenuItem item;
    item.title = std::move(title);
    item.action = std::move(action);
    item.keyEquivalent = std::move(key);
    item.keyEquivalentModifierMask = mask;
    item.toTarget = toTarget;
    return item;
}

platform::MenuItem own(std::string title, std::string action, std::string key = "") {
    return item(std::move(title), std::move(action), std::move(key), command, true);
}

void addSubmenu(platform::Menu& mainMenu, std::string itemTitle, platform::Menu submenu) {
    platform::MenuItem holder;
    holder.title = std::move(itemTitle);
    holder.submenu = std::make_shared<platform::Menu>(std::move(submenu));
    mainMenu.add(std::move(holder));
}

}  // namespace

platform::Menu build() {
    platform::Menu mainMenu;

    platform::Menu app{"Zorvel", {}};
    app.add(own("About Zorvel", "showAbout"));
    app.add(platform::MenuItem::separator());
    app.add(own("Settings…", "openSettings", ","));
    app.add(platform::MenuItem::separator());
    platform::MenuItem services;
    services.title = "Services";
    services.submenu = std::make_shared<platform::Menu>(platform::Menu{"Services", {}});
    app.add(std::move(services));
    app.add(platform::MenuItem::separator());
    app.add(item("Hide Zorvel", "hide:", "h"));
    app.add(item("Hide Others", "hideOtherApplications:", "h", 0x180000));
    app.add(item("Show All", "unhideAllApplications:"));
    app.add(platform::MenuItem::separator());
    app.add(item("Quit Zorvel", "terminate:", "q"));
    addSubmenu(mainMenu, "", std::move(app));

    platform::Menu bar{"Menu Bar", {}};
    bar.add(own("Reveal Hidden Items", "toggleReveal"));
    bar.add(own("Search Menu Bar Items…", "openSearch"));
    bar.add(own("Sort My Bar", "sortMyBar"));
    bar.add(platform::MenuItem::separator());
    bar.add(own("Welcome Tour…", "startTour"));
    addSubmenu(mainMenu, "Menu Bar", std::move(bar));

    platform::Menu edit{"Edit", {}};
    edit.add(item("Undo", "undo:", "z"));
    edit.add(item("Redo", "redo:", "z", 0x120000));
    edit.add(platform::MenuItem::separator());
    edit.add(item("Cut", "cut:", "x"));
    edit.add(item("Copy", "copy:", "c"));
    edit.add(item("Paste", "paste:", "v"));
    edit.add(item("Delete", "delete:"));
    edit.add(item("Select All", "selectAll:", "a"));
    addSubmenu(mainMenu, "Edit", std::move(edit));

    platform::Menu window{"Window", {}};
    window.add(item("Close Window", "performClose:", "w"));
    window.add(platform::MenuItem::separator());
    window.add(item("Minimize", "performMiniaturize:", "m"));
    window.add(item("Zoom", "performZoom:"));
    window.add(item("Enter Full Screen", "toggleFullScreen:", "f", 0x140000));
    window.add(platform::MenuItem::separator());
    window.add(item("Bring All to Front", "arrangeInFront:"));
    addSubmenu(mainMenu, "Window", std::move(window));

    platform::Menu help{"Help", {}};
    help.add(own("Zorvel Website", "openHelpPage", "?"));
    addSubmenu(mainMenu, "Help", std::move(help));
    return mainMenu;
}

}  // namespace zorvel::ZorvelMainMenu
