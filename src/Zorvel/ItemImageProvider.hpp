#pragma once

#include <QQuickImageProvider>

#include <memory>

#include "ZorvelUI/AppModel.hpp"
#include "ZorvelUI/ItemImageUrl.hpp"

namespace zorvel {

// The pictures of the model's items for the views, by the item's stable key: "captured/<key>" for the image
// captured from the bar, "template/<key>/<RRGGBB>" for that image drawn as a template in the colour given,
// "icon/<key>" for its application's icon; and "app/<bundle id>" for an application's
// icon, as the rule sheet offers applications (keys percent-encoded, see ItemImageUrl). An item the model no
// longer lists, or an application the workspace does not know, gives an empty image. Holds the model weakly.
class ItemImageProvider final : public QQuickImageProvider {
public:
    static constexpr const char* name = ItemImageUrl::provider;

    explicit ItemImageProvider(std::weak_ptr<AppModel> model);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    std::weak_ptr<AppModel> model_;
};

}  // namespace zorvel
