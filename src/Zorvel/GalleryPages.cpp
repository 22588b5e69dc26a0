#include "Zorvel/GalleryPages.hpp"

#include <QQuickView>

#include "Zorvel/QmlViews.hpp"
#include "ZorvelUI/Design/SymbolTable.hpp"

namespace zorvel {

const std::vector<std::string>& GalleryPages::names() {
    static const std::vector<std::string> pages{"ControlsPage", "ChoicesPage", "WindowPage", "PanePage", "SymbolsPage"};
    return pages;
}

std::unique_ptr<QQuickView> GalleryPages::make(QmlViews& views, const std::string& page) {
    QVariantMap properties;
    if (page == "SymbolsPage") {
        QStringList symbols;
        for (auto name : design::SymbolTable::names()) symbols << QString::fromUtf8(name.data(), qsizetype(name.size()));
        properties["names"] = symbols;
    }
    auto view = views.makeFrom(QUrl(QString::fromStdString("qrc:/zorvel/qml/ZorvelGallery/" + page + ".qml")), properties);
    view->setResizeMode(QQuickView::SizeViewToRootObject);
    return view;
}

}  // namespace zorvel
