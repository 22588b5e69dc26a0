#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

#include "Platform/Accessibility.hpp"
#include "Runtime/MainLoop.hpp"
#include "Runtime/TaskSlot.hpp"
#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

// The welcome tour: three steps (Welcome, the Accessibility permission under this system's name, Ready),
// their texts, and how it ends. While the window shows, the permission is read again every second, and at
// once when it comes back, so granting it shows without a click. Main loop only.
class WelcomePresenter final : public QObject, public std::enable_shared_from_this<WelcomePresenter> {
    Q_OBJECT
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    Q_PROPERTY(QVariantList steps READ steps CONSTANT)
    Q_PROPERTY(bool trusted READ trusted NOTIFY trustedChanged)
    Q_PROPERTY(QString permissionName READ permissionName CONSTANT)
    Q_PROPERTY(QString permissionHeadline READ permissionHeadline CONSTANT)
    Q_PROPERTY(QString permissionOn READ permissionOn CONSTANT)
    Q_PROPERTY(QString permissionInstruction READ permissionInstruction CONSTANT)
    Q_PROPERTY(QString continueTitle READ continueTitle NOTIFY trustedChanged)
    Q_PROPERTY(QVariantList readyLines READ readyLines NOTIFY readyChanged)

public:
    static constexpr rt::Duration trustPoll = rt::seconds(1);
    enum Page { welcome = 0, permission = 1, ready = 2 };

    // `finished` hears the end of the tour: true for "Open Menu Bar Layout", false for "Done".
    static std::shared_ptr<WelcomePresenter> make(std::shared_ptr<AppModel> model, rt::MainLoop& loop,
                                                  std::shared_ptr<platform::Accessibility> accessibility,
                                                  std::function<void(bool)> finished);

    int page() const { return page_; }
    // One entry per step: {title}.
    QVariantList steps() const;
    bool trusted() const { return trusted_; }
    QString permissionName() const;
    QString permissionHeadline() const { return "One permission: " + permissionName(); }
    QString permissionOn() const { return permissionName() + " is on."; }
    QString permissionInstruction() const;
    QString continueTitle() const;
    // The Ready step's lines: {symbol, text}; brace groups are key caps.
    QVariantList readyLines() const;

    Q_INVOKABLE void choose(int page);
    Q_INVOKABLE void back() { choose(page_ - 1); }
    Q_INVOKABLE void next() { choose(page_ + 1); }
    Q_INVOKABLE void openSystemSettings();
    Q_INVOKABLE void finish(bool openLayout);
    // The window came on screen, or went away.
    void shown();
    void hidden();

signals:
    void pageChanged();
    void trustedChanged();
    void readyChanged();

private:
    WelcomePresenter(std::shared_ptr<AppModel> model, rt::MainLoop& loop,
                     std::shared_ptr<platform::Accessibility> accessibility, std::function<void(bool)> finished);

    void readTrust();
    rt::Task<void> poll();

    std::shared_ptr<AppModel> model_;
    rt::MainLoop& loop_;
    std::shared_ptr<platform::Accessibility> accessibility_;
    std::function<void(bool)> finished_;
    int page_ = welcome;
    bool trusted_ = false;
    rt::TaskSlot poll_;
};

}  // namespace zorvel
