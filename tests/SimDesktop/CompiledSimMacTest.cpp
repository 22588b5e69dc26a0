#include <gtest/gtest.h>

#include "Support/CompiledQml.hpp"

namespace {

// The simulated Mac's own panels and controls open as fast as the views: none compiles when it first shows.
TEST(CompiledSimMac, EveryQmlFileOfTheSimulatedMacIsCompiledAheadOfTime) {
    const auto files = testsupport::qmlFilesUnder(":/simdesktop/qml");
    ASSERT_TRUE(files.contains(":/simdesktop/qml/SimMac/MacAlert.qml")) << files.join(' ').toStdString();
    for (const auto& file : files) EXPECT_TRUE(testsupport::compiledAheadOfTime(file)) << file.toStdString();
}

}  // namespace
