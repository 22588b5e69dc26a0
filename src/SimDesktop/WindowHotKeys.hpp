#pragma once

#include <QObject>

#include <memory>

#include "Sim/HotKeyRegistry.hpp"

namespace simdesktop {

// The Mac's hot-key service hears the keys typed in Zorvel's own windows before they do, as a Mac's
// system-wide hot keys work whichever window has the keyboard: a combination that is one of the app's hot keys
// goes no further. A shortcut recorder that is recording takes every key. (The desktop window hands its keys
// to the service itself.)
class WindowHotKeys final : public QObject {
public:
    explicit WindowHotKeys(std::shared_ptr<sim::HotKeyRegistry> hotKeys);
    ~WindowHotKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::shared_ptr<sim::HotKeyRegistry> hotKeys_;
};

}  // namespace simdesktop
