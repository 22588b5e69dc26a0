#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickView>

#include "Support/QtApp.hpp"
#include "Support/ViewFit.hpp"
#include "Zorvel/QmlViews.hpp"
#include "ZorvelUI/Design/SymbolTable.hpp"

namespace {

using namespace zorvel;

QStringList symbolNames() {
    QStringList names;
    for (auto name : design::SymbolTable::names()) names << QString::fromUtf8(name.data(), name.size());
    return names;
}

TEST(Gallery, EveryPageFitsItsTextInBothThemesAndNoSymbolFallsBack) {
    testsupport::qtApp();
    QmlViews views;
    for (const char* page : {"ControlsPage", "PanePage", "SymbolsPage"}) {
        for (bool dark : {false, true}) {
            SCOPED_TRACE(std::string(page) + (dark ? " dark" : " light"));
            views.theme().setDark(dark);
            QVariantMap properties;
            if (std::string(page) == "SymbolsPage") properties["names"] = symbolNames();
            auto view = views.makeFrom(QUrl(QString("qrc:/zorvel/qml/ZorvelGallery/") + page + ".qml"), properties);
            view->setResizeMode(QQuickView::SizeViewToRootObject);
            view->show();
            testsupport::processQtEvents();
            ASSERT_TRUE(view->rootObject()) << page;
            EXPECT_EQ(testsupport::textThatDoesNotFit(view->rootObject()), std::vector<std::string>{});
        }
    }
    EXPECT_EQ(design::SymbolTable::missingNames(), std::set<std::string>{});
}

}  // namespace
