#pragma once

#include <vector>

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace simdesktop {

class ShadowLayer;

// The shadows the app's windows cast on each other, as a Mac's windows do: each window shows, over its
// content, the shadows of the windows that stand above it (the desktop under them all paints its own). For
// that the host stacks the windows as the Mac does, with a window manager or without: the menus above the
// floating panels, those above the other windows, a sheet above its window, and among the rest the one that
// came or took the keyboard last in front. GUI thread only.
class CastShadows final : public QObject {
    Q_OBJECT

public:
    CastShadows();
    ~CastShadows() override;

    // Casts the shadow of a window with corners of this radius, and shows those that fall on it.
    void add(QWindow& window, double radius);
    // The windows that show now, back to front.
    std::vector<QWindow*> stacked() const;

private:
    struct Cast {
        QPointer<QWindow> window;
        double radius = 0;
        int forward = 0;  // when it came or took the keyboard last
        QPointer<ShadowLayer> layer;
    };
    const Cast* find(const QWindow* window) const;
    void cameForward(QWindow& window);
    void repaint();

    std::vector<Cast> casts_;
    int forward_ = 0;
};

}  // namespace simdesktop
