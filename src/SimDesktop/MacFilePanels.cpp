#include "SimDesktop/MacFilePanels.hpp"

#include <cmath>

#include <QQuickItem>
#include <QQuickView>

#include "SimDesktop/AppWindows.hpp"
#include "Zorvel/QtWindow.hpp"

namespace simdesktop {

sim::FilePanels::Person macFilePanels(AppWindows& windows, MacFilePanel::Setup base) {
    return [&windows, base = std::move(base)](const sim::FilePanels::Shown& shown, const std::filesystem::path& home,
                                               sim::FilePanels::Ended ended) {
        auto setup = base;
        setup.panel = shown.panel;
        setup.home = home;
        setup.folder = shown.folder;
        auto* panel = new MacFilePanel(std::move(setup), std::move(ended));
        const auto source = panel->saving() ? QUrl("qrc:/simdesktop/qml/SimMac/SavePanel.qml")
                                            : QUrl("qrc:/simdesktop/qml/SimMac/OpenPanel.qml");
        auto* view = windows.views().makeFrom(source, {{"panel", QVariant::fromValue<QObject*>(panel)}}).release();
        panel->setParent(view);
        view->setTitle(panel->saving() ? "Save" : "Open");
        view->setFlags(Qt::Dialog | Qt::FramelessWindowHint);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        // Once the click or key that ended it is done with its window.
        QObject::connect(
            panel, &MacFilePanel::finished, view,
            [view] {
                view->close();
                view->deleteLater();
            },
            Qt::QueuedConnection);
        auto* root = view->rootObject();
        auto fit = [view, root] {
            if (root) view->resize(int(std::ceil(root->implicitWidth())), int(std::ceil(root->implicitHeight())));
        };
        fit();
        auto* sheet = dynamic_cast<zorvel::QtWindow*>(shown.window.get());
        if (QWindow* parent = sheet ? sheet->window() : nullptr) {
            view->setModality(Qt::WindowModal);
            windows.presentSheet(*view, *parent);
            // A window that goes away takes its sheet with it.
            QObject::connect(parent, &QWindow::visibleChanged, panel, [panel](bool visible) {
                if (!visible) panel->cancel();
            });
        } else {
            view->setModality(Qt::ApplicationModal);
            windows.present(*view);
        }
        // The folder menu's list is a menu window of the Mac's, with its corners and shadow.
        if (root)
            for (auto* menu : root->findChildren<QWindow*>()) windows.frames().adopt(*menu);
        if (root) {
            // The save panel grows when its browser opens, from the top down.
            QObject::connect(root, &QQuickItem::implicitWidthChanged, view, fit);
            QObject::connect(root, &QQuickItem::implicitHeightChanged, view, fit);
        }
        view->show();
        view->raise();
        view->requestActivate();
    };
}

}  // namespace simdesktop
