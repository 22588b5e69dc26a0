#pragma once

#include <QObject>

#include <functional>
#include <memory>

#include "Platform/Application.hpp"
#include "Platform/Subscription.hpp"
#include "Runtime/MainLoop.hpp"
#include "Zorvel/QmlViews.hpp"
#include "Zorvel/ShellWindows.hpp"
#include "ZorvelUI/AppModel.hpp"
#include "ZorvelUI/Search/SearchPanelPresenter.hpp"

class QQuickView;

namespace zorvel {

// The floating search panel: made on the first show() and kept; each show() clears the query and centres it.
// It goes away when an item is opened, on Escape, when it stops being the key window and when the app stops
// being the active one. Holds the model weakly.
class QmlSearchPanel final : public QObject, public SearchPanelController {
    Q_OBJECT

public:
    static constexpr int width = 520, height = 360;

    struct Parts {
        std::weak_ptr<AppModel> model;
        ItemPicture::BarColour barColour;
        // Centres the window each time it is shown (the desktop centres it on its Mac).
        std::function<void(QQuickView&)> place;
        // The app, which the panel makes the active one and which it leaves with; none in a bare window.
        std::shared_ptr<platform::Application> application;
    };

    QmlSearchPanel(QmlViews& views, Parts parts);
    ~QmlSearchPanel() override;

    void show() override;
    void toggle() override;
    void hide() override;

    // Null before the first show().
    QQuickView* window() const { return window_.get(); }
    SearchPanelPresenter* presenter() const { return presenter_.get(); }

private:
    void make();
    void open(const MenuBarItem& item);

    QmlViews& views_;
    Parts parts_;
    std::unique_ptr<SearchPanelPresenter> presenter_;
    std::unique_ptr<QQuickView> window_;
    // The panel has had the keyboard since it was last shown, so losing it is a resign of the key window.
    bool wasKey_ = false;
    platform::Subscription resigned_;
};

}  // namespace zorvel
