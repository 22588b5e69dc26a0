#include "Zorvel/StatusMenuWindow.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>

#include <algorithm>

#include "Zorvel/ImageAddress.hpp"
#include "Zorvel/MenuKeyboard.hpp"
#include "Zorvel/RoundedShape.hpp"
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

// A row without composed titles: a submenu's, with its check mark.
QVariantMap plainRow(const platform::MenuItem& item, bool lit) {
    return {{"kind", "plain"},
            {"title", QString::fromStdString(item.title)},
            {"ink", lit ? "selected" : "label"},
            {"highlighted", lit},
            {"checked", item.isOn},
            {"enabled", item.isEnabled}};
}

// How far a submenu overlaps its menu's edge, and how far above its row its first row starts.
constexpr int submenuOverlap = 4;

}  // namespace

StatusMenuWindow::StatusMenuWindow(QmlViews& views, Perform perform, Highlight highlight, Closed closed)
    : views_(views), perform_(std::move(perform)), highlight_(std::move(highlight)), closed_(std::move(closed)) {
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
            row.insert(plainRow(item, lit_ == i));
        }
        row["hasSubmenu"] = item.submenu != nullptr;
        rows << row;
    }
    return rows;
}

QVariantList StatusMenuWindow::submenuRows() const {
    QVariantList rows;
    if (!submenu_) return rows;
    const auto& items = menu_.menu->items[submenu_->parent]->submenu->items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = *items[i];
        QVariantMap row;
        if (item.isSeparator)
            row["kind"] = "separator";
        else
            row = plainRow(item, submenu_->lit == i);
        row["shown"] = !item.isHidden;
        rows << row;
    }
    return rows;
}

void StatusMenuWindow::popUp(StatusMenu menu, QPoint screenPosition, QWindow* parent, QRect area) {
    close();
    menu_ = std::move(menu);
    area_ = area;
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
    // X shows the cursor of the window that holds the pointer, outside it too; a window that never set one shows
    // the server's own, a cross where no desktop sets the arrow.
    window_->setCursor(Qt::ArrowCursor);
    window_->setResizeMode(QQuickView::SizeViewToRootObject);
    window_->setPosition(screenPosition);
    shapeToRoundedCorners(*window_);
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

// Where no compositor draws the transparent corners, the window itself has the menu's rounded shape, at
// whatever size its rows give it.
void StatusMenuWindow::shapeToRoundedCorners(QQuickView& window) {
    auto shape = [&window] {
        window.setMask(roundedShape(window.size(), design::metrics::cardRadius));
    };
    shape();
    connect(&window, &QWindow::widthChanged, &window, shape);
    connect(&window, &QWindow::heightChanged, &window, shape);
}

void StatusMenuWindow::close() {
    if (!window_) return;
    closeSubmenu();
    const bool wasOpen = window_->isVisible();
    if (wasOpen) {
        window_->setMouseGrabEnabled(false);
        window_->setKeyboardGrabEnabled(false);
        window_->hide();
    }
    lit_.reset();
    if (highlight_) highlight_(nullptr);
    if (wasOpen && closed_) closed_();
}

void StatusMenuWindow::openSubmenu(std::size_t index, bool withKeyboard) {
    if (!submenu_ || submenu_->parent != index) {
        closeSubmenu();
        if (!menu_.menu->items[index]->submenu) return;
        submenu_.emplace();
        submenu_->parent = index;
        const auto& style = menu_.rows->style();
        submenu_->window = views_.make("StatusMenuView",
                                       {{"rows", submenuRows()},
                                        {"menuWidth", 0},
                                        {"level", 1},
                                        {"iconSlot", style.iconSlot},
                                        {"capHeight", style.capHeight},
                                        {"controller", QVariant::fromValue(static_cast<QObject*>(this))}});
        auto& window = *submenu_->window;
        window.setFlags(Qt::Popup | Qt::FramelessWindowHint);
        window.setTransientParent(window_.get());
        window.setColor(Qt::transparent);
        window.setResizeMode(QQuickView::SizeViewToRootObject);
        window.setGeometry(submenuGeometry(index, window.size()));
        shapeToRoundedCorners(window);
        window.show();
    }
    submenu_->hasKeyboard = withKeyboard;
    if (withKeyboard) {
        const auto& submenu = *menu_.menu->items[index]->submenu;
        highlightInSubmenu(MenuKeyboard::step(submenu, std::nullopt, 1, false));
    }
}

void StatusMenuWindow::closeSubmenu() {
    if (!submenu_) return;
    // Its view may be the one whose click closes it: the window goes once that click is over.
    auto* window = submenu_->window.release();
    window->hide();
    window->deleteLater();
    submenu_.reset();
    pressInSubmenu_ = false;
}

void StatusMenuWindow::highlightInSubmenu(std::optional<std::size_t> index) {
    if (!submenu_) return;
    submenu_->lit = index;
    if (auto* root = submenu_->window->rootObject()) root->setProperty("rows", submenuRows());
}

// Beside the menu, level with its row, on the side where it fits: the right unless it would leave the area.
QRect StatusMenuWindow::submenuGeometry(std::size_t parent, QSize size) const {
    QVariant rowTop = 0;
    if (auto* root = window_->rootObject())
        QMetaObject::invokeMethod(root, "rowTop", Q_RETURN_ARG(QVariant, rowTop),
                                  Q_ARG(QVariant, static_cast<int>(parent)));
    const QRect menu = window_->geometry();
    const QRect area = area_.isEmpty() && window_->screen() ? window_->screen()->availableGeometry() : area_;
    int x = menu.right() + 1 - submenuOverlap;
    if (!area.isEmpty() && x + size.width() > area.right() + 1) x = menu.left() - size.width() + submenuOverlap;
    int y = menu.top() + static_cast<int>(rowTop.toDouble()) - static_cast<int>(design::metrics::grid);
    if (!area.isEmpty()) y = std::max(area.top(), std::min(y, area.bottom() + 1 - size.height()));
    return QRect(QPoint(x, y), size);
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

void StatusMenuWindow::hovered(int index, int level) {
    if (level > 0) {
        if (!submenu_) return;
        const bool row = index >= 0 &&
                         MenuKeyboard::selectable(*menu_.menu->items[submenu_->parent]->submenu,
                                                  static_cast<std::size_t>(index), false);
        // The pointer took over from the keyboard; its row stays lit in the menu.
        submenu_->hasKeyboard = false;
        highlightInSubmenu(row ? std::optional(static_cast<std::size_t>(index)) : std::nullopt);
        return;
    }
    const bool row = index >= 0 && static_cast<std::size_t>(index) < menu_.menu->items.size() &&
                     MenuKeyboard::selectable(*menu_.menu, static_cast<std::size_t>(index), optionHeld_);
    // An open submenu stays, with its row lit, while the pointer crosses the menu's gaps on the way to it.
    if (!row && submenu_) return;
    // Off the menu, or over a separator or the header, nothing is highlighted.
    highlight(row ? std::optional(static_cast<std::size_t>(index)) : std::nullopt);
    if (row && menu_.menu->items[static_cast<std::size_t>(index)]->submenu)
        openSubmenu(static_cast<std::size_t>(index), false);
    else
        closeSubmenu();
}

void StatusMenuWindow::chosen(int index, int level) {
    if (level > 0) {
        if (!submenu_ || index < 0) return;
        const auto& items = menu_.menu->items[submenu_->parent]->submenu->items;
        if (static_cast<std::size_t>(index) < items.size()) choose(items[static_cast<std::size_t>(index)]);
        return;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= menu_.menu->items.size()) return;
    choose(menu_.menu->items[static_cast<std::size_t>(index)]);
}

void StatusMenuWindow::choose(const std::shared_ptr<platform::MenuItem>& item) {
    if (!item->isEnabled || item->isSeparator) return;
    if (item->submenu) {
        const auto& items = menu_.menu->items;
        const auto at = std::ranges::find(items, item);
        if (at != items.end()) openSubmenu(static_cast<std::size_t>(at - items.begin()), true);
        return;
    }
    if (item->action.empty()) return;
    close();
    // After the click or key that chose it, as a menu runs its actions once it has closed.
    QMetaObject::invokeMethod(this, [this, item] { perform_(item->action, item.get()); }, Qt::QueuedConnection);
}

bool StatusMenuWindow::handleSubmenuKey(const QKeyEvent& event) {
    const auto& submenu = *menu_.menu->items[submenu_->parent]->submenu;
    switch (event.key()) {
        case Qt::Key_Left:
            closeSubmenu();
            refresh();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            highlightInSubmenu(MenuKeyboard::step(submenu, submenu_->lit, event.key() == Qt::Key_Down ? 1 : -1, false));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (submenu_->lit) choose(submenu.items[*submenu_->lit]);
            return true;
        default: return false;
    }
}

bool StatusMenuWindow::handleKey(const QKeyEvent& event) {
    const auto& menu = *menu_.menu;
    // Escape closes the whole menu, as on a Mac, from the submenu too.
    if (event.key() != Qt::Key_Escape && submenu_ && (submenu_->hasKeyboard || submenu_->lit) &&
        handleSubmenuKey(event))
        return true;
    switch (event.key()) {
        case Qt::Key_Escape:
            close();
            return true;
        case Qt::Key_Right:
            if (lit_ && menu.items[*lit_]->submenu) openSubmenu(*lit_, true);
            return true;
        case Qt::Key_Left: return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            closeSubmenu();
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
    if (submenu_ && watched == submenu_->window.get()) return false;
    if (watched != window_.get()) return true;
    // Holding the pointer, the menu also hears presses beyond its edges.
    return !QRectF(0, 0, window_->width(), window_->height()).contains(at);
}

bool StatusMenuWindow::forwardToSubmenu(QObject* watched, QEvent* event) {
    if (!submenu_ || watched != window_.get()) return false;
    auto& mouse = *static_cast<QMouseEvent*>(event);
    auto& window = *submenu_->window;
    const QPointF at = window.mapFromGlobal(mouse.globalPosition());
    const bool over = QRectF(0, 0, window.width(), window.height()).contains(at);
    bool forward = over;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        pressInSubmenu_ = over;
    else if (event->type() == QEvent::MouseButtonRelease)
        forward = std::exchange(pressInSubmenu_, false);
    // Moves off it go on too, so that its rows see the pointer leave.
    else if (event->type() == QEvent::MouseMove)
        forward = true;
    if (!forward) return false;
    QMouseEvent moved(event->type(), at, mouse.globalPosition(), mouse.button(), mouse.buttons(), mouse.modifiers(),
                      mouse.pointingDevice());
    QCoreApplication::sendEvent(&window, &moved);
    return over || event->type() == QEvent::MouseButtonRelease;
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
            if (!isOpen()) return false;
            if (forwardToSubmenu(watched, event)) return true;
            if (!missesMenu(watched, static_cast<QMouseEvent*>(event)->position())) return false;
            close();
            swallowRelease_ = true;
            return true;
        case QEvent::MouseButtonRelease:
            if (std::exchange(swallowRelease_, false)) return true;
            return isOpen() && forwardToSubmenu(watched, event);
        case QEvent::MouseMove: return isOpen() && forwardToSubmenu(watched, event);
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
