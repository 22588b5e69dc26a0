#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include <QStandardPaths>
#include <QStringList>

#include "SimDesktop/RuntimeFolder.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

namespace fs = std::filesystem;
using simdesktop::provideRuntimeFolder;

QStringList heard;

void hear(QtMsgType, const QMessageLogContext&, const QString& message) { heard << message; }

// The variable as the test found it, put back at its end.
class RuntimeFolder : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        heard.clear();
        previous_ = qInstallMessageHandler(hear);
    }
    void TearDown() override {
        qInstallMessageHandler(previous_);
        if (saved_.isEmpty()) qunsetenv("XDG_RUNTIME_DIR");
        else qputenv("XDG_RUNTIME_DIR", saved_);
    }

    // Where Qt keeps runtime files now.
    static fs::path qtRuntimeFolder() {
        return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString();
    }

    testsupport::TemporaryFolder temporary_;

private:
    QByteArray saved_;
    QtMessageHandler previous_ = nullptr;
};

TEST_F(RuntimeFolder, UnsetIsAnsweredWithAPrivateFolderThatQtTakesWithoutANote) {
    const auto folder = provideRuntimeFolder(temporary_.path());
    EXPECT_EQ(folder, temporary_ / ("zorvel-runtime-" + std::to_string(::geteuid())));
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(qtRuntimeFolder(), folder);
    EXPECT_TRUE(heard.isEmpty()) << heard.join('\n').toStdString();
    // The next start takes the same folder.
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(provideRuntimeFolder(temporary_.path()), folder);
}

TEST_F(RuntimeFolder, AFolderOfThatNameOthersCanReadOrALinkIsPassedOver) {
    const auto name = temporary_ / ("zorvel-runtime-" + std::to_string(::geteuid()));
    struct Case {
        const char* what;
        void (*make)(const fs::path& name, const fs::path& elsewhere);
    } cases[] = {
        {"open to others",
         [](const fs::path& name, const fs::path&) {
             fs::create_directory(name);
             fs::permissions(name, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
         }},
        {"a link to another folder",
         [](const fs::path& name, const fs::path& elsewhere) {
             fs::create_directory(elsewhere);
             fs::permissions(elsewhere, fs::perms::owner_all);
             fs::create_directory_symlink(elsewhere, name);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(name);
        c.make(name, temporary_ / "elsewhere");
        qunsetenv("XDG_RUNTIME_DIR");
        const auto folder = provideRuntimeFolder(temporary_.path());
        EXPECT_NE(folder, name);
        EXPECT_EQ(folder.parent_path(), temporary_.path());
        EXPECT_EQ(fs::symlink_status(folder).permissions(), fs::perms::owner_all);
        EXPECT_EQ(qtRuntimeFolder(), folder);
        EXPECT_TRUE(heard.isEmpty()) << heard.join('\n').toStdString();
        fs::remove_all(temporary_ / "elsewhere");
    }
}

TEST_F(RuntimeFolder, ASetVariableIsLeftAlone) {
    qputenv("XDG_RUNTIME_DIR", "/run/user/4242");
    EXPECT_EQ(provideRuntimeFolder(temporary_.path()), "/run/user/4242");
    EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), "/run/user/4242");
    EXPECT_TRUE(fs::is_empty(temporary_.path()));
}

}  // namespace
