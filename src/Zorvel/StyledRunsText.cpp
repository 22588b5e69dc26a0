#include "Zorvel/StyledRunsText.hpp"

#include <mutex>

#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QTextCursor>
#include <QTextDocument>

namespace zorvel {

void StyledRunsText::registerType() {
    static std::once_flag once;
    std::call_once(once, [] { qmlRegisterType<StyledRunsText>("ZorvelShell", 1, 0, "StyledRunsText"); });
}

void StyledRunsText::setDocument(QQuickTextDocument* document) {
    if (document_ == document) return;
    document_ = document;
    emit documentChanged();
    apply();
}

void StyledRunsText::setRuns(const QVariantList& runs) {
    runs_ = runs;
    emit runsChanged();
    apply();
}

void StyledRunsText::setColor(const QColor& color) {
    if (color_ == color) return;
    color_ = color;
    emit colorChanged();
    apply();
}

void StyledRunsText::setBoldColor(const QColor& color) {
    if (boldColor_ == color) return;
    boldColor_ = color;
    emit colorChanged();
    apply();
}

void StyledRunsText::apply() {
    if (!document_) return;
    auto* text = document_->textDocument();
    text->clear();
    QTextCursor cursor(text);
    for (const auto& value : runs_) {
        auto run = value.toMap();
        bool bold = run.value("bold").toBool();
        QTextCharFormat format;
        format.setForeground(bold ? boldColor_ : color_);
        format.setFontWeight(bold ? QFont::DemiBold : QFont::Normal);
        // insertText takes the text as it stands: nothing in it is markup.
        cursor.insertText(run.value("text").toString(), format);
    }
}

}  // namespace zorvel
