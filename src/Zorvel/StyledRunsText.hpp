#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QVariantList>

namespace zorvel {

// Puts runs of text ({text, bold}) into a read-only TextEdit as plain text and colours and weights each run
// itself, so that text from the network is never read as markup: no tag, link or image in it does anything,
// and the person can still select and copy it. (Not final: QML derives its own element from it.) QML: `StyledRunsText { document: edit.textDocument; runs: … }`.
class StyledRunsText : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(QVariantList runs READ runs WRITE setRuns NOTIFY runsChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor boldColor READ boldColor WRITE setBoldColor NOTIFY colorChanged)

public:
    using QObject::QObject;
    // Makes the type known to QML as ZorvelShell's `StyledRunsText`.
    static void registerType();

    QQuickTextDocument* document() const { return document_; }
    void setDocument(QQuickTextDocument* document);
    QVariantList runs() const { return runs_; }
    void setRuns(const QVariantList& runs);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    QColor boldColor() const { return boldColor_; }
    void setBoldColor(const QColor& color);

signals:
    void documentChanged();
    void runsChanged();
    void colorChanged();

private:
    void apply();

    QPointer<QQuickTextDocument> document_;
    QVariantList runs_;
    QColor color_;
    QColor boldColor_;
};

}  // namespace zorvel
