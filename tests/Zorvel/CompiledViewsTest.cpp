#include <gtest/gtest.h>

#include "Support/CompiledQml.hpp"

namespace {

TEST(CompiledViews, EveryQmlFileOfTheViewsIsCompiledAheadOfTime) {
    const auto files = testsupport::qmlFilesUnder(":/zorvel/qml");
    ASSERT_TRUE(files.contains(":/zorvel/qml/ZorvelSettings/SettingsView.qml")) << files.join(' ').toStdString();
    for (const auto& file : files) EXPECT_TRUE(testsupport::compiledAheadOfTime(file)) << file.toStdString();
}

}  // namespace
