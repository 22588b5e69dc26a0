#include "ZorvelUI/Settings/PaneGuides.hpp"

namespace zorvel {

namespace {

std::vector<GuideStep> arrangeSteps(const AppModel::GuideContext& context) {
    const std::string click = context.clickOpensMenu ? "right-click" : "click";
    return {
        {"rectangle.topthird.inset.filled", "Three lanes",
         "Shown stays in the bar. Hidden comes out when you " + click + " Zorvel's icon or press {" +
             context.revealShortcut + "}. Always Hidden only comes out when you hold {option} as well."},
        {"hand.draw", "Drag or right-click",
         "Drag icons between lanes, or within a lane to reorder; a caret shows exactly where the drop lands. "
         "Right-clicking an icon moves it too."},
        context.liveLayout
            ? GuideStep{"wand.and.stars", "It applies itself",
                        "A moment after you stop, Zorvel rearranges the real menu bar to match. Your cursor hides "
                        "briefly while it works."}
            : GuideStep{"wand.and.stars", "Sort My Bar applies it",
                        "In On-Demand mode the real menu bar changes when you choose Sort My Bar."},
        {"circle.fill", "The orange dot",
         "An icon with an orange dot is under your Mac's notch: it exists, macOS just isn't drawing it.", "honey"},
    };
}

}  // namespace

AppModel::GuideContext PaneGuides::firstVisitContext() { return {true, "⌥⌘S", "⌥⌘F", true}; }

std::vector<GuideStep> PaneGuides::steps(SettingsPane pane, const AppModel::GuideContext& context) {
    switch (pane) {
    case SettingsPane::general:
        return {
            {"cursorarrow.click", "Zorvel's icon",
             "Choose whether a plain click opens Zorvel's menu or reveals your hidden items. The right-click always "
             "does the other one."},
            {"rectangle.on.rectangle", "Live or On-Demand",
             "Live applies your layout once your typing and mousing pause. On-Demand waits for Sort My Bar."},
            {"timer", "Auto-hide",
             "After a reveal, hidden icons tuck themselves away again. The slider sets how long they stay out; Never "
             "keeps them out until you hide them."},
            {"arrow.down.doc", "Backup",
             "Export writes one setup file. Import asks before replacing your setup and keeps a backup. This Mac’s "
             "local choices stay local."},
        };
    case SettingsPane::arrange:
        return arrangeSteps(context);
    case SettingsPane::triggers:
        return {
            {"bolt", "Rules",
             "A rule pairs a condition (the battery, an app open or in front, a Wi-Fi network, or a Focus) with an "
             "action (reveal or hide your hidden items, move or open an item, switch profiles, or send you a "
             "notification)."},
            {"eye", "Right Now",
             "The top of the pane shows what Zorvel currently sees, so you can watch a condition change before you "
             "rely on it."},
            {"arrow.uturn.backward", "Undoes itself",
             "A rule's action holds while its condition is true and undoes itself when the condition ends. A rule "
             "that switches on and off too fast is paused for a minute."},
        };
    case SettingsPane::profiles:
        return {
            {"square.stack.3d.up", "Saved layouts",
             "A profile saves the current lane arrangement under a name: one for work, one for presenting, one for "
             "travel."},
            {"arrow.left.arrow.right", "Switching",
             "Switch from this pane, from the Profiles item in Zorvel's menu, or automatically with a trigger (say, "
             "when you join the office Wi-Fi)."},
        };
    case SettingsPane::search:
        return {
            {"magnifyingglass", "Search anywhere",
             "Press {" + context.searchShortcut +
                 "} in any app, type part of an item's name, and press {Return} to open it, even if it is hidden. "
                 "{command+1} to {command+9} pick from the list."},
            {"character.cursor.ibeam", "Aliases", "Give an item a nickname so \"cal\" finds Fantastical."},
            {"keyboard", "Item hotkeys",
             "Give an item its own shortcut to open it from any app without revealing the bar."},
        };
    case SettingsPane::appearance:
        return {
            {"paintpalette", "Style the bar",
             "Tint the menu bar and add a hairline, a shadow, or rounded corners. None of it blocks a click."},
            {"eye.slash", "Pixel-perfect icons",
             "Off by default, so Zorvel does not look at your screen. Turn it on and Zorvel's windows show each "
             "icon's real menu bar pixels. macOS asks once for Screen & System Audio Recording."},
        };
    case SettingsPane::spacing:
        return {
            {"arrow.left.and.right", "Tighter spacing",
             "Sets the gap between every app's menu bar icons. Smaller fits more."},
            {"arrow.uturn.backward", "Takes a logout",
             "Each app picks up the new spacing when it next starts, so it reaches all of them at your next login. "
             "Revert goes back to the system default."},
        };
    case SettingsPane::about:
        return {
            {"arrow.triangle.2.circlepath", "Updates",
             "Check Now reports here, without an up-to-date alert. Automatic checks run once a day. Install and "
             "Relaunch returns an open Settings window to its previous page."},
            {"folder", "Your data",
             "The path is the folder that holds your setup. Show in Finder opens it with those files selected."},
            {"lifepreserver", "Help",
             "Replay Welcome Tour revisits the first-launch screens. Zorvel and Tamblewick links open their "
             "websites."},
        };
    }
    return {};
}

}  // namespace zorvel
