#include "Zorvel/ItemImageProvider.hpp"

#include <QUrl>

#include <algorithm>

#include "ZorvelUI/Triggers/RuleChoices.hpp"

namespace zorvel {

namespace {

QImage qImage(const platform::ImageRef& picture) {
    if (!picture || picture->width <= 0 || picture->height <= 0) return {};
    return QImage(picture->rgba.data(), picture->width, picture->height, picture->width * 4, QImage::Format_RGBA8888)
        .copy();
}

}  // namespace

ItemImageProvider::ItemImageProvider(std::weak_ptr<AppModel> model)
    : QQuickImageProvider(QQuickImageProvider::Image), model_(std::move(model)) {}

QImage ItemImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    const auto slash = id.indexOf('/');
    const auto kind = id.left(slash);
    const auto key = QUrl::fromPercentEncoding(id.mid(slash + 1).toUtf8()).toStdString();
    QImage image;
    // Views ask from the main thread (image providers run synchronously there), where the model lives.
    if (auto model = model_.lock(); model && kind == "app") {
        if (const auto& workspace = model->ruleServices().monitors.workspace)
            image = qImage(RuleChoices::appIcon(*workspace, model->workspaceIcons().get(), key));
    } else if (model) {
        const auto& items = model->items();
        auto item = std::ranges::find_if(items, [&](const MenuBarItem& item) { return item.id.stableKey() == key; });
        if (item != items.end()) {
            image = qImage(kind == "captured" ? item->capturedImage : item->appIcon);
        }
    }
    if (size) *size = image.size();
    return image;
}

}  // namespace zorvel
