#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWindow>

#include "SimDesktop/CastShadows.hpp"

class QQmlComponent;

namespace zorvel {
class QmlViews;
}

namespace simdesktop {

// How the Mac frames each of the app's windows, whatever this computer's window manager does. A titled
// window trades the host's frame for the Mac's transparent title bar: its content runs to the top, with the
// close, minimise and zoom buttons at the top left. Titled windows and panels have the Mac's rounded corners:
// each is cut to its shape, so that no host draws their transparent corners black. Every window casts a
// shadow, which the drawn desktop under it paints, as do the app's windows under it. GUI thread only.
class MacWindowFrames final : public QObject {
    Q_OBJECT

public:
    struct Shadow {
        QRect window;  // this computer's screen
        double radius = 0;
        bool key = false;
    };

    explicit MacWindowFrames(zorvel::QmlViews& views);
    ~MacWindowFrames() override;

    // The frame a zoomed window fills: the visible frame of the display it stands on; none leaves it as it is.
    void setZoomedFrame(std::function<std::optional<QRect>(const QRect& window)> zoomed) {
        zoomed_ = std::move(zoomed);
    }
    // Runs whenever a framed window comes, goes, moves, resizes or takes or loses the keyboard.
    void setOnChange(std::function<void()> changed) { changed_ = std::move(changed); }
    // Frames a window of the app once; the ones framed before are left as they are.
    void adopt(QWindow& window);
    // The shadows of the windows that show now, back to front as they were framed.
    std::vector<Shadow> shadows() const;

    // The title bar's buttons.
    Q_INVOKABLE void close(QWindow* window);
    Q_INVOKABLE void minimize(QWindow* window);
    Q_INVOKABLE void zoom(QWindow* window);

private:
    struct Framed {
        QPointer<QWindow> window;
        double radius = 0;
        bool cut = false;  // cut to its rounded shape (the status menu cuts itself)
        std::optional<QRect> unzoomed;
    };
    Framed* find(QWindow* window);
    void addTitleBar(QWindow& window, Qt::WindowFlags asked);
    void changed() const;

    zorvel::QmlViews& views_;
    QQmlComponent* lights_ = nullptr;
    std::vector<Framed> framed_;
    CastShadows castShadows_;
    std::function<std::optional<QRect>(const QRect&)> zoomed_;
    std::function<void()> changed_;
};

}  // namespace simdesktop
