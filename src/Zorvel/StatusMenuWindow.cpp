#include "Zorvel/StatusMenuWindow.hpp"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>

namespace zorvel {

namespace {

QStringList strings(const std::vector<std::string>& list) {
    QStringList result;
    for (const auto& text : list) result << QString::fromStdString(text);
    return result;
}

bool optionHeldNow() { return QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier; }

}  // namespace

StatusMenuWindow::StatusMenuWindow(QmlViews& views, Perform perform, Highlight highlight)
    : views_(views), perform_(std::move(perform)), highlight_(std::move(highlight)) {}

StatusMenuWindow::~StatusMenuWindow() = default;

QVariantList StatusMenuWindow::rows() const {
    QVariantList rows;
    const auto& items = menu_.menu->items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = *items[i];
        QVariantMap row;
        row["hidden"] = item.isHidden;
        row["alternate"] = item.isAlternate;
        row["hasAlternate"] = i + 1 < items.size() && items[i + 1]->isAlternate;
        if (items[i] == menu_.header) {
            row["kind"] = "header";
        } else if (item.isSeparator) {
            row["kind"] = "separator";
        } else if (const auto* title = menu_.rows->attributedTitle(item)) {
            row["kind"] = "row";
            row["title"] = QString::fromStdString(title->row.title);
            if (title->row.subtitle) row["subtitle"] = QString::fromStdString(*title->row.subtitle);
            if (title->row.symbol) row["symbol"] = QString::fromStdString(*title->row.symbol);
            if (title->row.symbolColors) row["symbolColors"] = strings(*title->row.symbolColors);
            if (auto keys = title->row.trailing.keyList()) row["keys"] = strings(*keys);
            if (auto text = title->row.trailing.textValue()) row["trailingText"] = QString::fromStdString(*text);
            row["bold"] = title->boldTitle;
            row["ink"] = QString::fromStdString(title->ink);
            row["highlighted"] = title->highlighted;
            row["enabled"] = title->enabled;
            row["accessibleName"] = QString::fromStdString(title->accessibilityTitle);
        } else {
            row["kind"] = "plain";
            row["title"] = QString::fromStdString(item.title);
            row["ink"] = "label";
        }
        row["hasSubmenu"] = item.submenu != nullptr;
        rows << row;
    }
    return rows;
}

void StatusMenuWindow::popUp(StatusMenu menu, QPoint screenPosition) {
    menu_ = std::move(menu);
    const auto& style = menu_.rows->style();
    window_ = views_.make("StatusMenuView",
                          {{"rows", rows()},
                           {"header", QVariantMap{{"hotkey", QString::fromStdString(menu_.headerHotkey)},
                                                  {"caps", strings(menu_.headerCaps)}}},
                           {"capsTrailing", menu_.capsTrailing},
                           {"menuWidth", menu_.width},
                           {"tabLocation", menu_.rows->tabLocation()},
                           {"iconSlot", style.iconSlot},
                           {"capHeight", style.capHeight},
                           {"controller", QVariant::fromValue(static_cast<QObject*>(this))}});
    window_->setFlags(Qt::Popup | Qt::FramelessWindowHint);
    window_->setColor(Qt::transparent);
    window_->setResizeMode(QQuickView::SizeViewToRootObject);
    window_->setPosition(screenPosition);
    window_->show();
}

void StatusMenuWindow::close() {
    if (window_) window_->hide();
    if (highlight_) highlight_(nullptr);
}

void StatusMenuWindow::refresh() {
    auto* root = window_ ? window_->rootObject() : nullptr;
    if (!root) return;
    root->setProperty("optionHeld", optionHeldNow());
    root->setProperty("rows", rows());
}

void StatusMenuWindow::hovered(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= menu_.menu->items.size()) return;
    if (highlight_) highlight_(menu_.menu->items[static_cast<std::size_t>(index)]);
    refresh();
}

void StatusMenuWindow::chosen(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= menu_.menu->items.size()) return;
    auto item = menu_.menu->items[static_cast<std::size_t>(index)];
    if (!item->isEnabled || item->isSeparator || item->action.empty()) return;
    close();
    // After the click that chose it, as a menu runs its actions once it has closed.
    QMetaObject::invokeMethod(this, [this, item] { perform_(item->action, item.get()); }, Qt::QueuedConnection);
}

}  // namespace zorvel
