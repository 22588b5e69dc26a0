#include "Zorvel/ItemImageProvider.hpp"

#include <QColor>
#include <QPainter>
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

// A template picture keeps only its shape: every pixel takes `ink`, at the pixel's own coverage.
QImage inked(QImage image, const QColor& ink) {
    if (image.isNull() || !ink.isValid()) return image;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), ink);
    return image;
}

}  // namespace

ItemImageProvider::ItemImageProvider(std::weak_ptr<AppModel> model)
    : QQuickImageProvider(QQuickImageProvider::Image), model_(std::move(model)) {}

QImage ItemImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    const auto parts = id.split('/');
    const auto kind = parts.value(0);
    const auto key = QUrl::fromPercentEncoding(parts.value(1).toUtf8()).toStdString();
    QImage image;
    // Views ask from the main thread (image providers run synchronously there), where the model lives.
    if (auto model = model_.lock(); model && kind == "app") {
        if (const auto& workspace = model->ruleServices().monitors.workspace)
            image = qImage(RuleChoices::appIcon(*workspace, model->workspaceIcons().get(), key));
    } else if (model) {
        const auto& items = model->items();
        auto item = std::ranges::find_if(items, [&](const MenuBarItem& item) { return item.id.stableKey() == key; });
        if (item != items.end()) {
            if (kind == "template")
                image = inked(qImage(item->capturedImage), QColor(QStringLiteral("#") + parts.value(2)));
            else
                image = qImage(kind == "captured" ? item->capturedImage : item->appIcon);
        }
    }
    if (size) *size = image.size();
    return image;
}

}  // namespace zorvel
