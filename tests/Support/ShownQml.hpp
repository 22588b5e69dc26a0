#pragma once

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include "Support/QtApp.hpp"
#include "Zorvel/QmlViews.hpp"

namespace testsupport {

// A QML snippet (it may import ZorvelDesign) made on its own engine and shown in an active window `size` big,
// or as tall as the snippet is when `size` has no height, so that keys typed into the window reach it.
struct ShownQml {
    zorvel::QmlViews views;
    QQuickView window{&views.engine(), nullptr};
    QQuickItem* root = nullptr;

    explicit ShownQml(const char* qml, QSize size) {
        qtApp();
        QQmlComponent component(&views.engine());
        component.setData(qml, QUrl("qrc:/shown-qml-test.qml"));
        root = qobject_cast<QQuickItem*>(component.create());
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (!root) return;
        root->setParentItem(window.contentItem());
        window.resize(size.width(), size.height() > 0 ? size.height() : int(root->height()));
        window.show();
        window.requestActivate();
        processQtEvents();
    }
    ~ShownQml() { delete root; }
    ShownQml(const ShownQml&) = delete;
    ShownQml& operator=(const ShownQml&) = delete;

    QQuickItem* item(const char* name) const { return root->findChild<QQuickItem*>(name); }
    // The objectName of the item that has the keyboard's focus; "" for none.
    QString focused() const { return window.activeFocusItem() ? window.activeFocusItem()->objectName() : QString(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&window, key, modifiers);
        processQtEvents();
    }
};

}  // namespace testsupport
