#include "SimDesktop/WindowHotKeys.hpp"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include "Platform/HotKeys.hpp"
#include "ZorvelUI/Design/KeyTranslation.hpp"

namespace simdesktop {

WindowHotKeys::WindowHotKeys(std::shared_ptr<sim::HotKeyRegistry> hotKeys) : hotKeys_(std::move(hotKeys)) {
    if (auto* application = QCoreApplication::instance()) application->installEventFilter(this);
}

WindowHotKeys::~WindowHotKeys() = default;

bool WindowHotKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    // The window hears a key before its items do; the items' own deliveries pass.
    auto* window = qobject_cast<QQuickWindow*>(watched);
    if (!window) return false;
    if (auto* focused = window->activeFocusItem(); focused && focused->property("recording").toBool()) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    const auto flags = zorvel::design::KeyTranslation::flagsOf(key.modifiers());
    const auto code = zorvel::design::KeyTranslation::keyCodeOf(key.key());
    if (!code || flags == 0) return false;
    return hotKeys_->press(*code, platform::hotKeyModifiersFor(flags));
}

}  // namespace simdesktop
