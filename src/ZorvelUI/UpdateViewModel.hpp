#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include "ZorvelUI/UpdateViewContent.hpp"

namespace zorvel {

// The update window's view of its session, for QML: the content's texts as properties, redrawn whenever the
// session changes; the footer and the notes tell their own changes, so that the buttons keep their focus and the
// notes their scroll position while a download moves on. Main loop only.
class UpdateViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString stage READ stage NOTIFY changed)
    Q_PROPERTY(QString kicker READ kicker NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QStringList versionLines READ versionLines NOTIFY changed)
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(QString cardKicker READ cardKicker NOTIFY changed)
    Q_PROPERTY(QString cardText READ cardText NOTIFY changed)
    Q_PROPERTY(QString progressKicker READ progressKicker NOTIFY changed)
    Q_PROPERTY(QString progressLine READ progressLine NOTIFY changed)
    // A number from 0 to 1, or undefined for a moving bar.
    Q_PROPERTY(QVariant fraction READ fraction NOTIFY changed)
    Q_PROPERTY(bool notesShown READ notesShown NOTIFY changed)
    Q_PROPERTY(QString notesLine READ notesLine NOTIFY changed)
    Q_PROPERTY(QString notesLinkTitle READ notesLinkTitle NOTIFY changed)
    Q_PROPERTY(QString notesLinkURL READ notesLinkURL NOTIFY changed)
    // Items of {kind: "outline" | "accent" | "text", title, action, isDefault}.
    Q_PROPERTY(QVariantList leadingFooter READ leadingFooter NOTIFY footerChanged)
    Q_PROPERTY(QVariantList trailingFooter READ trailingFooter NOTIFY footerChanged)
    // {intro, sections: [{heading, items: [[{text, bold}]]}], closing}; intro and closing "" when absent.
    Q_PROPERTY(QVariantMap notes READ notes NOTIFY notesChanged)

public:
    UpdateViewModel(UpdateSession& session, UpdateViewSettings settings, QObject* parent = nullptr);

    const UpdateViewContent& content() const { return content_; }

    QString stage() const;
    QString kicker() const { return text(content_.kicker); }
    QString title() const { return text(content_.title); }
    QStringList versionLines() const;
    QString body() const;
    QString cardKicker() const { return text(content_.cardKicker); }
    QString cardText() const { return text(content_.cardText); }
    QString progressKicker() const { return text(content_.progressKicker); }
    QString progressLine() const { return text(content_.progressLine); }
    QVariant fraction() const;
    bool notesShown() const { return content_.notes == UpdateViewContent::Notes::shown; }
    QString notesLine() const { return text(content_.notesLine); }
    QString notesLinkTitle() const { return text(content_.notesLinkTitle.value_or("")); }
    QString notesLinkURL() const { return text(content_.notesLinkURL.value_or("")); }
    QVariantList leadingFooter() const { return footer(content_.leadingFooter); }
    QVariantList trailingFooter() const { return footer(content_.trailingFooter); }
    QVariantMap notes() const { return notes_; }

    // A button's action, by its name ("install").
    Q_INVOKABLE void run(const QString& action);
    // The close button and Escape.
    Q_INVOKABLE void requestClose();

signals:
    void changed();
    void footerChanged();
    void notesChanged();

private:
    static QString text(const std::string& value) { return QString::fromStdString(value); }
    static QVariantList footer(const std::vector<UpdateViewContent::FooterItem>& items);
    void refresh();
    void readNotes();

    UpdateSession& session_;
    UpdateViewSettings settings_;
    UpdateViewContent content_;
    QVariantMap notes_;
};

}  // namespace zorvel
