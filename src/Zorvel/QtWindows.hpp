#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <QPointer>
#include <QWindow>

#include "Zorvel/QtWindow.hpp"

namespace zorvel {

// The app's Qt windows as the platform sees them: one platform window for each Qt window, all centring on
// the main display that `setCentre` names. GUI thread only.
class QtWindows {
public:
    QtWindows();

    // Where the main display's middle is on this computer's screen; until it is given, each window's own screen.
    void setCentre(QtWindow::Centre centre) { *centre_ = std::move(centre); }
    // Made on the first ask and the same object while the Qt window lives.
    std::shared_ptr<QtWindow> of(QWindow& window);

private:
    std::shared_ptr<QtWindow::Centre> centre_;
    std::vector<std::pair<QPointer<QWindow>, std::shared_ptr<QtWindow>>> known_;
};

}  // namespace zorvel
