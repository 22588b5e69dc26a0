#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickView>

#include "Support/QtApp.hpp"
#include "Support/ViewFit.hpp"
#include "Zorvel/GalleryPages.hpp"
#include "Zorvel/QmlViews.hpp"
#include "ZorvelUI/Design/SymbolTable.hpp"

namespace {

using namespace zorvel;

TEST(Gallery, EveryPageFitsItsTextInBothThemesAndNoSymbolFallsBack) {
    testsupport::qtApp();
    QmlViews views;
    for (const auto& page : GalleryPages::names()) {
        for (bool dark : {false, true}) {
            SCOPED_TRACE(page + (dark ? " dark" : " light"));
            views.theme().setDark(dark);
            auto view = GalleryPages::make(views, page);
            view->show();
            testsupport::processQtEvents();
            ASSERT_TRUE(view->rootObject());
            EXPECT_EQ(testsupport::textThatDoesNotFit(view->rootObject()), std::vector<std::string>{});
        }
    }
    EXPECT_EQ(design::SymbolTable::missingNames(), std::set<std::string>{});
}

}  // namespace
