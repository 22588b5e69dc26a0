#pragma once

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Support/QtApp.hpp"
#include "Support/QuickItems.hpp"
#include "Zorvel/QmlSettingsWindow.hpp"
#include "ZorvelUI/Settings/SettingsPresenter.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

// The Settings window on a simulated model, offscreen, with the clicks and keys a person would use.
namespace zorvel::settingswindow {

using testsupport::barItem;
using testsupport::collect;
using testsupport::shows;

class SettingsWindow : private testsupport::QtApplicationFirst, public testsupport::ModelFixture {
protected:
    void SetUp() override {
        engine->publish({barItem("com.a", Section::shown, 10), barItem("com.b", Section::hidden, 20)});
        start();
        if (guidesSeen())
            for (const auto& pane : SettingsPanes::all()) model().markGuideSeen(std::string(pane.rawValue));
        SettingsWindowParts parts;
        parts.model = model().shared_from_this();
        parts.loop = &loop;
        parts.onPaneShown = [this](const std::string& pane) { resumePane = pane; };
        parts.chooseFile = [this](const platform::FilePanel& panel, std::function<void(std::filesystem::path)> chosen) {
            panels.push_back(panel.kind == platform::FilePanel::Kind::save ? "save" : "open");
            if (panelAnswer) chosen(*panelAnswer);
        };
        parts.triggers.calendar = {"en_US", "UTC"};
        parts.triggers.chooseApplication = [this](std::function<void(std::filesystem::path)> chosen) {
            if (applicationAnswer) chosen(*applicationAnswer);
        };
        parts.triggers.bundleIdentifier = [](const std::filesystem::path& bundle) -> std::optional<std::string> {
            if (bundle.extension() != ".app") return std::nullopt;
            return "com.example." + bundle.stem().string();
        };
        settings = std::make_unique<QmlSettingsWindow>(views, std::move(parts));
    }
    void TearDown() override { settings.reset(); }
    virtual bool guidesSeen() const { return true; }

    QQuickView& window() { return *settings->window(); }
    void settle() {
        loop.runUntilIdle();
        testsupport::processQtEvents();
    }
    // The one visible item of the window whose text is `text`.
    QQuickItem* withText(const QString& text, const char* type = "QQuickItem") {
        auto found = testsupport::showingText(window(), text, type);
        EXPECT_EQ(found.size(), 1u) << text.toStdString();
        return found.empty() ? nullptr : found.front();
    }
    // The one visible item whose `property` is `value` (a field's title, a menu's label).
    QQuickItem* withProperty(const char* property, const QString& value) {
        std::vector<QQuickItem*> found;
        collect(window().contentItem(), [&](QQuickItem* item) {
            return item->property(property).toString() == value && shows(item);
        }, found);
        EXPECT_EQ(found.size(), 1u) << property << " " << value.toStdString();
        return found.empty() ? nullptr : found.front();
    }
    bool showsText(const QString& text) { return !testsupport::showingText(window(), text).empty(); }
    void click(QQuickItem* item) {
        ASSERT_TRUE(item);
        testsupport::clickItem(window(), item);
        settle();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&window(), key, modifiers);
        settle();
    }
    void type(const QString& text) {
        for (QChar letter : text) QTest::keyClick(&window(), letter.toLatin1());
        settle();
    }
    void showPane(const char* pane) {
        settings->root()->choose(pane);
        settle();
    }

    QmlViews views;
    std::unique_ptr<QmlSettingsWindow> settings;
    std::string resumePane;
    std::vector<std::string> panels;
    std::optional<std::filesystem::path> panelAnswer;
    // What the Triggers pane's application panel picks; a bundle "X.app" is "com.example.X".
    std::optional<std::filesystem::path> applicationAnswer;
};

}  // namespace zorvel::settingswindow
