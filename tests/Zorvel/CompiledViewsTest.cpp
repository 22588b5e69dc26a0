#include <gtest/gtest.h>

#include <QDirIterator>
#include <QUrl>
#include <private/qqmlmetatype_p.h>

namespace {

// Every view ships compiled ahead of time: a QML file that reached the resources as plain text would be parsed
// and compiled when its window first opens.
TEST(CompiledViews, EveryQmlFileOfTheViewsIsCompiledAheadOfTime) {
    QStringList files;
    for (QDirIterator it(":/zorvel/qml", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    ASSERT_TRUE(files.contains(":/zorvel/qml/ZorvelSettings/SettingsView.qml")) << files.join(' ').toStdString();
    for (const auto& file : files) {
        auto error = QQmlMetaType::CachedUnitLookupError::NoError;
        EXPECT_NE(QQmlMetaType::findCachedCompilationUnit(QUrl("qrc" + file), &error), nullptr) << file.toStdString();
    }
}

}  // namespace
