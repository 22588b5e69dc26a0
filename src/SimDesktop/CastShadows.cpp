#include "SimDesktop/CastShadows.hpp"

#include <algorithm>
#include <tuple>

#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QQuickWindow>

#include "SimDesktop/WindowShadow.hpp"

namespace simdesktop {

// Paints over a window's content the shadows that fall on it, in its own coordinates.
class ShadowLayer final : public QQuickPaintedItem {
public:
    struct Falling {
        QRectF window;
        double radius = 0;
        bool key = false;
        friend bool operator==(const Falling&, const Falling&) = default;
    };

    explicit ShadowLayer(QQuickItem* parent) : QQuickPaintedItem(parent) {
        setZ(2e6);  // over everything the window draws, its title bar's buttons too
        setVisible(false);
    }
    void setShadows(std::vector<Falling> shadows) {
        if (shadows == shadows_) return;
        shadows_ = std::move(shadows);
        setVisible(!shadows_.empty());
        update();
    }
    void paint(QPainter* painter) override {
        painter->setRenderHint(QPainter::Antialiasing);
        for (const auto& shadow : shadows_) windowShadow::paint(*painter, shadow.window, shadow.radius, shadow.key);
    }

private:
    std::vector<Falling> shadows_;
};

namespace {

// The Mac's levels: menus over floating panels over the other windows.
int levelOf(const QWindow& window) {
    if (window.type() == Qt::Popup) return 2;
    return window.flags() & Qt::WindowStaysOnTopHint ? 1 : 0;
}

}  // namespace

CastShadows::CastShadows() = default;

CastShadows::~CastShadows() = default;

const CastShadows::Cast* CastShadows::find(const QWindow* window) const {
    auto found = std::ranges::find_if(casts_, [window](const Cast& c) { return c.window == window; });
    return found == casts_.end() ? nullptr : &*found;
}

void CastShadows::add(QWindow& window, double radius) {
    std::erase_if(casts_, [](const Cast& c) { return !c.window; });
    if (find(&window)) return;
    Cast cast{&window, radius, ++forward_, nullptr};
    if (auto* quick = qobject_cast<QQuickWindow*>(&window)) {
        auto* layer = new ShadowLayer(quick->contentItem());
        auto fit = [layer, quick] { layer->setSize(quick->size()); };
        fit();
        connect(quick, &QWindow::widthChanged, layer, fit);
        connect(quick, &QWindow::heightChanged, layer, fit);
        cast.layer = layer;
    }
    casts_.push_back(cast);
    connect(&window, &QWindow::visibleChanged, this, [this, &window](bool visible) {
        if (visible) cameForward(window);
        repaint();
    });
    connect(&window, &QWindow::activeChanged, this, [this, &window] {
        if (window.isActive()) cameForward(window);
        repaint();
    });
    for (auto signal : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(&window, signal, this, [this] { repaint(); });
    repaint();
}

std::vector<QWindow*> CastShadows::stacked() const {
    // A sheet stands with its window, just above it.
    auto placeOf = [this](QWindow* window) {
        int depth = 0;
        const Cast* root = find(window);
        while (root && root->window->transientParent() && find(root->window->transientParent())) {
            root = find(root->window->transientParent());
            ++depth;
        }
        return std::tuple(levelOf(*root->window), root->forward, depth, find(window)->forward);
    };
    std::vector<QWindow*> shown;
    for (const auto& cast : casts_)
        if (cast.window && cast.window->isVisible()) shown.push_back(cast.window);
    std::ranges::stable_sort(shown, {}, placeOf);
    return shown;
}

void CastShadows::cameForward(QWindow& window) {
    for (auto& cast : casts_)
        if (cast.window == &window) cast.forward = ++forward_;
    // Raised in the Mac's order, whatever the host did with the window.
    for (auto* shown : stacked()) shown->raise();
}

void CastShadows::repaint() {
    const auto shown = stacked();
    for (std::size_t below = 0; below < shown.size(); ++below) {
        const auto* cast = find(shown[below]);
        if (!cast->layer) continue;
        const QRect under = shown[below]->geometry();
        std::vector<ShadowLayer::Falling> falling;
        for (std::size_t above = below + 1; above < shown.size(); ++above) {
            const QRect window = shown[above]->geometry();
            if (!windowShadow::reach(window).intersects(under)) continue;
            falling.push_back({QRectF(window.translated(-under.topLeft())), find(shown[above])->radius,
                               shown[above]->isActive()});
        }
        cast->layer->setShadows(std::move(falling));
    }
    for (const auto& cast : casts_)
        if (cast.layer && cast.window && !cast.window->isVisible()) cast.layer->setShadows({});
}

}  // namespace simdesktop
