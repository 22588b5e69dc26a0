#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <fstream>
#include <iterator>

#include "DesktopFixture.hpp"
#include "SimDesktop/MacFilePanel.hpp"
#include "Support/QuickItems.hpp"
#include "Zorvel/AppDelegate.hpp"
#include "Zorvel/QmlSettingsWindow.hpp"
#include "ZorvelUI/Settings/SettingsPresenter.hpp"
#include "ZorvelUI/Triggers/RuleBuilder.hpp"
#include "ZorvelUI/Triggers/TriggersPresenter.hpp"

namespace desktoptest {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

QQuickItem* named(QQuickItem* item, const QString& name) {
    if (item->objectName() == name && testsupport::shows(item)) return item;
    for (auto* child : item->childItems())
        if (auto* found = named(child, name)) return found;
    return nullptr;
}

// Settings open on the desktop; Export…, Import… and "Other App…" ask through the Mac's own panels, which
// the person answers as on a Mac.
class MacPanels : public SettingsOnDesktopTest {
protected:
    void SetUp() override {
        SettingsOnDesktopTest::SetUp();
        app.model()->completeOnboarding();
        // The General pane's first-visit guide would come over the pane while the test waits.
        app.model()->markGuideSeen("general");
        openSettings();
    }
    void clickText(QQuickView& view, const QString& text) {
        auto found = testsupport::showingText(view, text);
        ASSERT_EQ(found.size(), 1u) << text.toStdString();
        testsupport::clickItem(view, found.front());
        settle();
    }
    void click(QQuickView& view, const QString& name) {
        auto* item = named(view.contentItem(), name);
        ASSERT_TRUE(item) << name.toStdString();
        testsupport::clickItem(view, item);
        settle();
    }
    QQuickView* panel(const char* title) { return qobject_cast<QQuickView*>(windows->visibleWindow(title)); }
    simdesktop::MacFilePanel* presenter(QQuickView& view) {
        return qobject_cast<simdesktop::MacFilePanel*>(view.rootObject()->property("panel").value<QObject*>());
    }
    QStringList rowNames(simdesktop::MacFilePanel& shown) {
        QStringList names;
        for (const auto& row : shown.rows()) names << row.toMap()["name"].toString();
        return names;
    }
    int rowOf(simdesktop::MacFilePanel& shown, const QString& name) { return int(rowNames(shown).indexOf(name)); }
    // The folder menu's list is a window of its own, below the button, which may run past the panel.
    void choosePlace(QQuickView& view, const QString& menu, const QString& place) {
        click(view, menu);
        auto* list = view.rootObject()->findChild<QQuickWindow*>("folderMenuList");
        ASSERT_TRUE(list && list->isVisible());
        EXPECT_EQ(list->y(), view.mapToGlobal(named(view.contentItem(), menu)->mapToScene({0, 32}).toPoint()).y());
        auto found = testsupport::showingText(*list, place);
        ASSERT_FALSE(found.empty()) << place.toStdString();
        testsupport::clickItem(*list, found.front());
        settle();
        EXPECT_FALSE(list->isVisible());
    }
    void typeName(QQuickView& view, const QString& name) {
        // QTest types into a widget only; a window takes its keys one by one.
        for (const auto c : name.toLatin1()) QTest::keyClick(&view, c);
        settle();
    }
    bool settingsShows(const QString& text) { return !testsupport::showingText(*settings, text).empty(); }
};

TEST_F(MacPanels, ExportHangsTheMacsSaveSheetFromSettingsAndCancelWritesNothing) {
    clickText(*settings, QString::fromUtf8("Export\u2026"));
    auto* sheet = panel("Save");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->transientParent(), settings);
    EXPECT_EQ(sheet->modality(), Qt::WindowModal) << "Settings waits for its sheet";
    EXPECT_NEAR(sheet->geometry().center().x(), settings->geometry().center().x(), 1);
    EXPECT_EQ(sheet->y(), settings->y() + 28) << "under the title bar's buttons";

    auto* field = named(sheet->contentItem(), "nameField");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->property("text").toString(), "zorvel-settings.json");
    EXPECT_EQ(field->property("selectedText").toString(), "zorvel-settings") << "ready to be typed over";
    EXPECT_EQ(named(sheet->contentItem(), "message")->property("text").toString(), "Export your Zorvel setup");
    EXPECT_EQ(named(sheet->contentItem(), "whereMenu")->property("currentLabel").toString(), "Documents");
    EXPECT_EQ(named(sheet->contentItem(), "confirmButton")->property("text").toString(), "Save");

    click(*sheet, "cancelButton");
    EXPECT_FALSE(panel("Save"));
    for (const auto& entry : fs::recursive_directory_iterator(home.path()))
        EXPECT_NE(entry.path().filename(), "zorvel-settings.json") << entry.path();
    EXPECT_FALSE(settingsShows("Exported your setup."));
}

// A click on the window a sheet hangs from makes it key: the sheet takes the keyboard, as on a Mac, so
// Escape and Return still answer it.
TEST_F(MacPanels, TheWindowOfASheetHandsTheKeyboardToItsSheet) {
    clickText(*settings, QString::fromUtf8("Export\u2026"));
    auto* sheet = panel("Save");
    ASSERT_TRUE(sheet);
    settings->requestActivate();
    settle();
    EXPECT_EQ(QGuiApplication::focusWindow(), sheet);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(panel("Save")) << "Escape cancels the sheet";
}

TEST_F(MacPanels, SaveWritesWhereChosenAndAsksBeforeItReplacesAFile) {
    clickText(*settings, QString::fromUtf8("Export\u2026"));
    auto* sheet = panel("Save");
    ASSERT_TRUE(sheet);
    choosePlace(*sheet, "whereMenu", "Desktop");
    typeName(*sheet, "mine");
    click(*sheet, "confirmButton");
    EXPECT_FALSE(panel("Save"));
    const auto saved = home.path() / "Desktop/mine.json";
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_NE(contents(saved).find("zorvel-settings-v1"), std::string::npos);
    EXPECT_TRUE(settingsShows("Exported your setup."));

    // The next panel opens where the last file went; the same name asks first.
    std::ofstream(saved) << "kept";
    clickText(*settings, QString::fromUtf8("Export\u2026"));
    sheet = panel("Save");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(named(sheet->contentItem(), "whereMenu")->property("currentLabel").toString(), "Desktop");
    typeName(*sheet, "mine");
    QTest::keyClick(sheet, Qt::Key_Return);
    settle();
    ASSERT_TRUE(panel("Save"));
    EXPECT_EQ(presenter(*sheet)->replaceQuestion(),
              QString::fromUtf8("\u201Cmine.json\u201D already exists. Do you want to replace it?"));
    QTest::keyClick(sheet, Qt::Key_Return);
    settle();
    EXPECT_EQ(presenter(*sheet)->replaceQuestion(), "") << "Cancel is the question's default";
    EXPECT_EQ(contents(saved), "kept");

    click(*sheet, "confirmButton");
    click(*sheet, "replaceButton");
    EXPECT_FALSE(panel("Save"));
    EXPECT_NE(contents(saved).find("zorvel-settings-v1"), std::string::npos);
}

TEST_F(MacPanels, ImportListsTheFolderInTheMacsOpenPanelWhereOnlyJsonFilesCanBeChosen) {
    fs::create_directories(home.path() / "Documents/Archive");
    std::ofstream(home.path() / "Documents/notes.txt") << "notes";
    std::ofstream(home.path() / "Documents/setup.json") << "{}";
    std::ofstream(home.path() / "Documents/Archive/old.json") << "{}";
    std::ofstream(home.path() / "Documents/.hidden.json") << "{}";

    clickText(*settings, QString::fromUtf8("Import\u2026"));
    auto* open = panel("Open");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->transientParent(), settings);
    auto& shown = *presenter(*open);
    ASSERT_EQ(rowNames(shown), (QStringList{"Archive", "notes.txt", "setup.json"}));
    EXPECT_EQ(shown.selected(), rowOf(shown, "setup.json")) << "the file it offers is chosen";
    EXPECT_FALSE(shown.rows()[rowOf(shown, "notes.txt")].toMap()["choosable"].toBool());
    EXPECT_EQ(shown.rows()[rowOf(shown, "notes.txt")].toMap()["kind"], "Plain Text");
    EXPECT_EQ(shown.rows()[rowOf(shown, "Archive")].toMap()["size"], "--");

    click(*open, "cancelButton");
    EXPECT_FALSE(panel("Open"));
    EXPECT_FALSE(settingsShows("Replace your current setup?")) << "Cancel chooses nothing";

    clickText(*settings, QString::fromUtf8("Import\u2026"));
    open = panel("Open");
    ASSERT_TRUE(open);
    auto& again = *presenter(*open);
    again.select(rowOf(again, "notes.txt"));
    EXPECT_EQ(again.selected(), rowOf(again, "setup.json")) << "a greyed file cannot be chosen";
    again.activate(rowOf(again, "Archive"));
    settle();
    EXPECT_EQ(rowNames(again), QStringList{"old.json"});
    EXPECT_EQ(named(open->contentItem(), "folderMenu")->property("currentLabel").toString(), "Archive");
    QTest::keyClick(open, Qt::Key_Return);
    settle();
    EXPECT_FALSE(panel("Open"));
    EXPECT_TRUE(settingsShows("Replace your current setup?"));
    EXPECT_EQ(app.mac().filePanels->shown().back().panel.allowedExtensions, std::vector<std::string>{"json"});
}

TEST_F(MacPanels, OtherAppChoosesAnApplicationThroughTheMacsOpenPanel) {
    auto* window = dynamic_cast<zorvel::QmlSettingsWindow*>(&app.delegate().settingsWindow());
    ASSERT_TRUE(window);
    window->root()->choose("triggers");
    window->triggers()->addRule();
    settle();
    auto* builder = window->triggers()->builder();
    ASSERT_TRUE(builder);
    builder->setConditionKind("appFrontmost");
    builder->chooseOtherApp();
    settle();

    auto* open = panel("Open");
    ASSERT_TRUE(open);
    const auto& asked = app.mac().filePanels->shown().back();
    EXPECT_EQ(asked.sheetOn, "Zorvel");
    EXPECT_EQ(asked.folder, world().fileRoot() / "Applications");
    auto& shown = *presenter(*open);
    fs::path bundle;
    for (const auto& application : world().applications().all())
        if (application.blueprint.bundleIdentifier == "com.if.Amphetamine") bundle = application.bundlePath;
    ASSERT_EQ(bundle.parent_path(), world().fileRoot() / "Applications");
    const int row = rowOf(shown, QString::fromStdString(bundle.filename().string()));
    ASSERT_GE(row, 0);
    EXPECT_EQ(shown.rows()[row].toMap()["type"], "application") << "a bundle is one file, not a folder";
    EXPECT_TRUE(shown.rows()[row].toMap()["choosable"].toBool());
    shown.select(row);
    click(*open, "confirmButton");
    EXPECT_FALSE(panel("Open"));
    EXPECT_EQ(builder->property("bundleID").toString(), "com.if.Amphetamine");
}

}  // namespace
}  // namespace desktoptest
