#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QPainter>
#include <QRectF>
#include <QString>

#include "Platform/Subscription.hpp"
#include "Runtime/MainLoop.hpp"
#include "Sim/NotificationCenter.hpp"

namespace simdesktop {

class DesignTokens;

// The banners the Mac puts up for the app's notifications: at the top right of the main display, under the
// bar, the newest on top, each for a few seconds of the Mac's clock. Held by a shared_ptr.
class NotificationBanners final : public std::enable_shared_from_this<NotificationBanners> {
public:
    static constexpr rt::Duration shownFor = rt::seconds(5);
    static constexpr double width = 344;

    struct Banner {
        QString title;
        QString body;
        rt::MonoTime until;
    };

    // `changed` runs whenever a banner comes or goes.
    static std::shared_ptr<NotificationBanners> make(rt::MainLoop& loop, sim::NotificationCenter& centre,
                                                     std::function<void()> changed);

    const std::vector<Banner>& showing() const { return showing_; }
    // Where each banner stands on a display whose frame (global display space) and bar are given, newest first.
    std::vector<QRectF> frames(const QRectF& display, double barThickness, const QFont& body) const;
    void draw(QPainter& painter, const QRectF& display, double barThickness, const DesignTokens& tokens,
              bool dark) const;

private:
    NotificationBanners(rt::MainLoop& loop, std::function<void()> changed)
        : loop_(loop), changed_(std::move(changed)) {}
    void show(const platform::NotificationRequest& request);
    void expire();

    rt::MainLoop& loop_;
    std::function<void()> changed_;
    std::vector<Banner> showing_;  // newest first
    platform::Subscription subscription_;
};

}  // namespace simdesktop
