#include "Zorvel/StatusMenuWindow.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainterPath>
#include <QQuickItem>
#include <QQuickView>
#include <QRegion>

#include "Zorvel/ImageAddress.hpp"
#include "Zorvel/MenuKeyboard.hpp"
#include "ZorvelUI/Design/KeyTranslation.hpp"
#include "ZorvelUI/Design/Metrics.hpp"
#include "ZorvelUI/Design/Palette.hpp"

namespace zorvel {

namespace {

QStringList strings(const std::vector<std::string>& list) {
    QStringList result;
    for (const auto& text : list) result << QString::fromStdString(text);
    return result;
}

bool optionHeldNow() { return QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier; }

QColor paletteColor(const char* token, bool dark) {
    auto hex = design::colorHex(token, dark);
    return hex ? QColor(QString::fromUtf8(hex->data(), static_cast<qsizetype>(hex->size()))) : QColor();
}

}  // namespace

StatusMenuWindow::StatusMenuWindow(QmlViews& views, Perform perform, Highlight highlight)
    : views_(views), perform_(std::move(perform)), highlight_(std::move(highlight)) {
    // While the menu is open it sees every press and key of the app's windows first, as a Mac's menu
    // tracks the mouse and keyboard until it closes.
    QCoreApplication::instance()->installEventFilter(this);
}

StatusMenuWindow::~StatusMenuWindow() = default;

bool StatusMenuWindow::isOpen() const { return window_ && window_->isVisible(); }

QVariantList StatusMenuWindow::rows() const {
    QVariantList rows;
    const auto& items = menu_.menu->items;
    const bool dark = views_.theme().dark();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = *items[i];
        QVariantMap row;
        row["shown"] = MenuKeyboard::shown(*menu_.menu, i, optionHeld_);
        if (items[i] == menu_.header) {
            row["kind"] = "header";
        } else if (item.isSeparator) {
            row["kind"] = "separator";
        } else if (const auto* title = menu_.rows->attributedTitle(item)) {
            const auto& content = title->row;
            row["kind"] = "row";
            row["title"] = QString::fromStdString(content.title);
            if (content.subtitle) row["subtitle"] = QString::fromStdString(*content.subtitle);
            if (content.symbol) {
                row["symbol"] = QString::fromStdString(*content.symbol);
            } else if (content.image) {
                row["image"] = imageAddress(content.image, paletteColor("ink", dark));
                row["imageLit"] = imageAddress(content.image, paletteColor("onHoney", dark));
            }
            if (content.symbolColors) row["symbolColors"] = strings(*content.symbolColors);
            if (auto keys = content.trailing.keyList()) row["keys"] = strings(*keys);
            if (auto text = content.trailing.textValue()) row["trailingText"] = QString::fromStdString(*text);
            row["bold"] = title->boldTitle;
            row["ink"] = QString::fromStdString(title->ink);
            row["highlighted"] = title->highlighted;
            row["enabled"] = title->enabled;
            auto spoken = title->accessibilityTitle;
            if (title->accessibilityValue) spoken += ", " + *title->accessibilityValue;
            row["accessibleName"] = QString::fromStdString(spoken);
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

void StatusMenuWindow::popUp(StatusMenu menu, QPoint screenPosition, QWindow* parent) {
    close();
    menu_ = std::move(menu);
    lit_.reset();
    optionHeld_ = optionHeldNow();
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
                           {"capCornerRadius", style.capCornerRadius},
                           {"controller", QVariant::fromValue(static_cast<QObject*>(this))}});
    window_->setFlags(Qt::Popup | Qt::FramelessWindowHint);
    if (parent) window_->setTransientParent(parent);
    window_->setColor(Qt::transparent);
    window_->setResizeMode(QQuickView::SizeViewToRootObject);
    window_->setPosition(screenPosition);
    shapeToRoundedCorners();
    // Once it is on the screen the menu holds the pointer and the keyboard, so that a press anywhere else,
    // even outside this program's windows, reaches it and closes it.
    connect(
        window_.get(), &QQuickWindow::frameSwapped, this,
        [this] {
            window_->setKeyboardGrabEnabled(true);
            window_->setMouseGrabEnabled(true);
        },
        Qt::SingleShotConnection);
    window_->show();
    window_->requestActivate();
}

// Where no compositor draws the transparent corners, the window itself has the menu's rounded shape.
void StatusMenuWindow::shapeToRoundedCorners() {
    QPainterPath shape;
    const double radius = design::metrics::cardRadius;
    shape.addRoundedRect(QRectF(0, 0, window_->width(), window_->height()), radius, radius);
    window_->setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void StatusMenuWindow::close() {
    if (!window_) return;
    if (window_->isVisible()) {
        window_->setMouseGrabEnabled(false);
        window_->setKeyboardGrabEnabled(false);
        window_->hide();
    }
    lit_.reset();
    if (highlight_) highlight_(nullptr);
}

void StatusMenuWindow::refresh() {
    auto* root = window_ ? window_->rootObject() : nullptr;
    if (!root) return;
    root->setProperty("rows", rows());
}

void StatusMenuWindow::highlight(std::optional<std::size_t> index) {
    lit_ = index;
    if (highlight_) highlight_(index ? menu_.menu->items[*index] : nullptr);
    refresh();
}

void StatusMenuWindow::hovered(int index) {
    const bool row = index >= 0 && static_cast<std::size_t>(index) < menu_.menu->items.size() &&
                     MenuKeyboard::selectable(*menu_.menu, static_cast<std::size_t>(index), optionHeld_);
    // Off the menu, or over a separator or the header, nothing is highlighted.
    highlight(row ? std::optional(static_cast<std::size_t>(index)) : std::nullopt);
}

void StatusMenuWindow::chosen(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= menu_.menu->items.size()) return;
    choose(menu_.menu->items[static_cast<std::size_t>(index)]);
}

void StatusMenuWindow::choose(const std::shared_ptr<platform::MenuItem>& item) {
    if (!item->isEnabled || item->isSeparator || item->action.empty()) return;
    close();
    // After the click or key that chose it, as a menu runs its actions once it has closed.
    QMetaObject::invokeMethod(this, [this, item] { perform_(item->action, item.get()); }, Qt::QueuedConnection);
}

bool StatusMenuWindow::handleKey(const QKeyEvent& event) {
    const auto& menu = *menu_.menu;
    switch (event.key()) {
        case Qt::Key_Escape:
            close();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            highlight(MenuKeyboard::step(menu, lit_, event.key() == Qt::Key_Down ? 1 : -1, optionHeld_));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (lit_) choose(menu.items[*lit_]);
            return true;
        default: break;
    }
    auto code = design::KeyTranslation::keyCodeOf(event.key());
    if (!code) return false;
    auto item = MenuKeyboard::itemForKey(menu, MenuKeyboard::keyEquivalentOf(*code),
                                         design::KeyTranslation::flagsOf(event.modifiers()));
    if (!item) return false;
    choose(item);
    return true;
}

bool StatusMenuWindow::missesMenu(QObject* watched, QPointF at) const {
    if (watched != window_.get()) return true;
    // Holding the pointer, the menu also hears presses beyond its edges.
    return !QRectF(0, 0, window_->width(), window_->height()).contains(at);
}

bool StatusMenuWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only presses and keys on windows and widgets: the menu's own items get theirs from its window.
    if (!watched->isWindowType() && !watched->isWidgetType()) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A new press means the swallowed one's release is not coming: a press outside every window of the
            // program lets go of the pointer before its release, which then goes to another program.
            swallowRelease_ = false;
            if (!isOpen() || !missesMenu(watched, static_cast<QMouseEvent*>(event)->position())) return false;
            close();
            swallowRelease_ = true;
            return true;
        case QEvent::MouseButtonRelease: return std::exchange(swallowRelease_, false);
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            if (!isOpen()) return false;
            const auto& key = *static_cast<QKeyEvent*>(event);
            if (key.key() == Qt::Key_Alt) {
                optionHeld_ = event->type() == QEvent::KeyPress;
                keepHighlightInPlace();
                return false;
            }
            return event->type() == QEvent::KeyPress && handleKey(key);
        }
        default: return false;
    }
}

// Option swaps an item for its alternate in the same place; the highlight stays on that place.
void StatusMenuWindow::keepHighlightInPlace() {
    const auto& items = menu_.menu->items;
    if (lit_ && !MenuKeyboard::shown(*menu_.menu, *lit_, optionHeld_)) {
        if (*lit_ + 1 < items.size() && items[*lit_ + 1]->isAlternate)
            lit_ = *lit_ + 1;
        else if (items[*lit_]->isAlternate && *lit_ > 0)
            lit_ = *lit_ - 1;
    }
    highlight(lit_);
}

}  // namespace zorvel
