#include <QQuickView>

#include "DesktopFixture.hpp"
#include "Sim/FilePanels.hpp"
#include "Support/QuickItems.hpp"

namespace desktoptest {
namespace {

namespace fs = std::filesystem;

// Settings open on the desktop, its backup tools answered through the simulated Mac's file panels.
class SettingsBackup : public SettingsOnDesktopTest {
protected:
    void SetUp() override {
        SettingsOnDesktopTest::SetUp();
        openSettings();
    }
    bool shows(const QString& text) { return !testsupport::showingText(*settings, text).empty(); }
    void click(const QString& text) {
        auto found = testsupport::showingText(*settings, text);
        ASSERT_EQ(found.size(), 1u) << text.toStdString();
        testsupport::clickItem(*settings, found.front());
        settle();
    }
    const sim::FilePanels::Shown& lastPanel() { return app.mac().filePanels->shown().back(); }
};

TEST_F(SettingsBackup, AnExportWritesTheSetupAndAnImportOfThatFilePutsItBack) {
    auto& panels = *app.mac().filePanels;
    app.model()->setAutoRehide(25);
    panels.script(fs::path("Backups/mine"));
    fs::create_directories(home.path() / "Backups");
    click(QString::fromUtf8("Export\u2026"));
    ASSERT_EQ(panels.shown().size(), 1u);
    const auto exported = home.path() / "Backups/mine.json";
    EXPECT_TRUE(fs::exists(exported));
    EXPECT_TRUE(shows("Exported your setup."));

    app.model()->setAutoRehide(3);
    panels.script(exported);
    click(QString::fromUtf8("Import\u2026"));
    EXPECT_EQ(lastPanel().panel.kind, platform::FilePanel::Kind::open);
    EXPECT_EQ(lastPanel().panel.allowedExtensions, std::vector<std::string>{"json"});
    EXPECT_EQ(lastPanel().sheetOn, "Zorvel");
    EXPECT_TRUE(shows("Exported your setup.")) << "the earlier outcome stays while the question is up";
    click("Replace My Setup");
    EXPECT_TRUE(shows("Imported. Your previous setup is backed up."));
    EXPECT_EQ(app.model()->settings().autoRehideSeconds, 25);
}

}  // namespace
}  // namespace desktoptest
