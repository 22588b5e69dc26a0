#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

#include "Runtime/MainLoop.hpp"
#include "Runtime/TaskSlot.hpp"
#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

// The Spacing pane: the custom-spacing switch, the slider and its debounced write, Revert, and the log-out
// card while the spacing in effect differs from the one this login session started with. The switch and
// the slider follow the system's value each time the pane comes on screen. Main loop only.
class SpacingPresenter final : public QObject, public std::enable_shared_from_this<SpacingPresenter> {
    Q_OBJECT
    Q_PROPERTY(QVariant savedAt READ savedAt NOTIFY changed)
    Q_PROPERTY(bool overriding READ overriding NOTIFY changed)
    Q_PROPERTY(QString customNote READ customNote NOTIFY changed)
    Q_PROPERTY(double points READ points NOTIFY changed)
    Q_PROPERTY(QString pointsReadout READ pointsReadout NOTIFY changed)
    Q_PROPERTY(bool needsLogout READ needsLogout NOTIFY changed)
    Q_PROPERTY(bool logoutRefused READ logoutRefused NOTIFY changed)

public:
    static constexpr double sliderStart = 2;
    static constexpr double sliderEnd = 24;
    static constexpr rt::Duration writeDelay = rt::milliseconds(250);

    static std::shared_ptr<SpacingPresenter> make(std::shared_ptr<AppModel> model, rt::MainLoop& loop);

    QVariant savedAt() const;
    bool overriding() const { return overriding_; }
    QString customNote() const;
    double points() const { return points_; }
    QString pointsReadout() const;
    bool needsLogout() const { return model_->spacingNeedsLogout(); }
    bool logoutRefused() const { return logoutRefused_; }

    Q_INVOKABLE void appeared();
    Q_INVOKABLE void setOverriding(bool on);
    // The person took hold of the slider: what it shows is written at once, in place of a pending write.
    Q_INVOKABLE void sliderPressed();
    // Each step of the slider: written 0.25 s after the last one.
    Q_INVOKABLE void setPoints(double points);
    Q_INVOKABLE void revert();
    Q_INVOKABLE void logOut();

signals:
    void changed();

private:
    SpacingPresenter(std::shared_ptr<AppModel> model, rt::MainLoop& loop);

    void commit(bool debounced);
    void write();
    static rt::Task<void> askToLogOut(std::weak_ptr<SpacingPresenter> weak, std::shared_ptr<AppModel> model);

    std::shared_ptr<AppModel> model_;
    rt::MainLoop& loop_;
    double points_ = 16;
    bool overriding_ = false;
    bool logoutRefused_ = false;
    rt::TaskSlot pendingWrite_;
    rt::TaskSlot logoutRequest_;
};

}  // namespace zorvel
