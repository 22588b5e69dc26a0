#include "Zorvel/AccessibleItems.hpp"

#include <memory>
#include <mutex>

#include <QAccessible>
#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>

namespace zorvel {

namespace {

class AccessibleItem final : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::State state() const override {
        auto state = QAccessibleQuickItem::state();
        if (!item()->isEnabled()) {
            state.disabled = true;
            state.focusable = false;
        }
        return state;
    }
};

// Factories installed later are asked first, so this one answers before Qt Quick's own, for the same items.
QAccessibleInterface* accessibleItem(const QString&, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) return nullptr;
    // Items that say nothing to assistive technology (plain rectangles, layout) stay out of the tree.
    auto accessible = std::make_unique<AccessibleItem>(item);
    return accessible->isAccessible() ? accessible.release() : nullptr;
}

}  // namespace

void installAccessibleItems() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(accessibleItem); });
}

}  // namespace zorvel
