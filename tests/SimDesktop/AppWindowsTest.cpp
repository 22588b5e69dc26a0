#include <QApplication>
#include <QFileDialog>
#include <QQuickItem>
#include <QQuickView>

#include "DesktopFixture.hpp"
#include "Sim/OpenedUrls.hpp"
#include "ZorvelUI/Design/SheetPanel.hpp"

namespace {

using desktoptest::DesktopTest;
namespace fs = std::filesystem;

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

QFileDialog* openFileDialog() {
    for (auto* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

TEST_F(DesktopTest, AWindowOpensInTheMiddleOfTheMainDisplayAndComesBackFromTheDockAtItsSize) {
    auto report = app.reportWindow();
    ASSERT_TRUE(report);
    report->show(std::nullopt);
    settle();
    auto* view = windows->visibleWindow("Report a Problem");
    ASSERT_TRUE(view && view->isVisible());
    EXPECT_EQ(view->size(), QSize(560, 500));
    auto main = world().displays().mainDisplay();
    auto middle = bar().mapToGlobal(bar().toWidget({main->frame.midX(), main->frame.height() / 2}).toPoint());
    EXPECT_EQ(view->geometry().center(), middle) << "centred on the drawn main display";

    view->setWindowStates(Qt::WindowMinimized);
    view->resize(400, 300);
    report->show(std::nullopt);
    EXPECT_FALSE(view->windowStates() & Qt::WindowMinimized);
    EXPECT_EQ(view->size(), QSize(560, 500));
}

TEST_F(DesktopTest, AFilePanelIsADialogInsideTheHomeHangingFromTheKeyWindow) {
    auto report = app.reportWindow();
    ASSERT_TRUE(report);
    report->show(std::nullopt);
    settle();
    auto* window = windows->visibleWindow("Report a Problem");
    ASSERT_TRUE(window && window->isActive());

    zorvel::design::SheetPanel panels(app.mac().application, app.mac().filePanels);
    platform::FilePanel save;
    save.kind = platform::FilePanel::Kind::save;
    save.message = "Export your Zorvel setup";
    save.fileName = "Zorvel Setup";
    std::optional<fs::path> chosen;
    panels.present(save, [&](fs::path file) { chosen = file; });
    settle();
    auto* dialog = openFileDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(app.mac().filePanels->shown().back().sheetOn, "Report a Problem");
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->windowHandle()->transientParent(), window);
    EXPECT_EQ(fs::path(dialog->directory().absolutePath().toStdString()), home.path());

    dialog->setDirectory("/");
    emit dialog->directoryEntered("/");
    EXPECT_EQ(fs::path(dialog->directory().absolutePath().toStdString()), home.path()) << "the Mac's files only";

    dialog->selectFile(QString::fromStdString((home.path() / "Zorvel Setup").string()));
    QMetaObject::invokeMethod(dialog, "accept");
    settle();
    loop.runUntilIdle();
    EXPECT_EQ(chosen, home.path() / "Zorvel Setup.json");
}

TEST_F(DesktopTest, SettingsExportsThroughASaveSheetOnItsOwnWindow) {
    app.mac().openedUrls->open("zorvel://settings/general");
    loop.advance(rt::seconds(0.1));
    settle();
    auto* settings = qobject_cast<QQuickView*>(windows->visibleWindow("Zorvel"));
    ASSERT_TRUE(settings && settings->isActive());

    app.mac().filePanels->script("setup");
    QMetaObject::invokeMethod(settings->rootObject(), "exportRequested");
    loop.advance(rt::seconds(0.1));
    settle();
    ASSERT_EQ(app.mac().filePanels->shown().size(), 1u);
    const auto& shown = app.mac().filePanels->shown().back();
    EXPECT_EQ(shown.sheetOn, "Zorvel");
    EXPECT_EQ(shown.panel.kind, platform::FilePanel::Kind::save);
    EXPECT_EQ(shown.panel.fileName, "zorvel-settings.json");
    EXPECT_TRUE(fs::exists(home.path() / "setup.json"));
}

}  // namespace
