#pragma once

#include <QString>
#include <QUrl>

#include <string>

namespace zorvel::ItemImageUrl {

// The image provider of the Settings window and the search panel that serves the items' and applications'
// pictures.
inline constexpr const char* provider = "zorvel-items";

// "image://zorvel-items/<kind>/<key>", the key percent-encoded. Kinds: "captured" and "icon" by an item's
// stable key (its captured image, its application's icon), "app" by an application's bundle identifier.
inline QString of(const char* kind, const std::string& key) {
    return QString("image://%1/%2/%3")
        .arg(provider, kind, QString::fromUtf8(QUrl::toPercentEncoding(QString::fromStdString(key))));
}

}  // namespace zorvel::ItemImageUrl
