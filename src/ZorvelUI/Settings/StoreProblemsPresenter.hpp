#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>

#include "ZorvelCore/LocalCalendar.hpp"
#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

// The banners at the top of the General pane about the app's own files: changes that did not reach the
// disk since a time, and files that could not be read and were set aside. Main loop only.
class StoreProblemsPresenter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool any READ any NOTIFY changed)
    // The unsaved-changes sentence; empty while every file is written.
    Q_PROPERTY(QString unsaved READ unsaved NOTIFY changed)
    Q_PROPERTY(QString dataFolder READ dataFolder CONSTANT)
    // One entry per file set aside: {title, aside}.
    Q_PROPERTY(QVariantList recovered READ recovered NOTIFY changed)

public:
    // Times in `calendar`'s zone and short time format: the person's own, unless a test says.
    explicit StoreProblemsPresenter(std::shared_ptr<AppModel> model, LocalCalendar calendar = LocalCalendar::current());

    bool any() const { return !model_->unsavedFiles().empty() || !model_->recoveredFiles().empty(); }
    QString unsaved() const;
    QString dataFolder() const;
    QVariantList recovered() const;

    // "OK" on any set-aside banner dismisses them all.
    Q_INVOKABLE void dismiss();

signals:
    void changed();

private:
    std::shared_ptr<AppModel> model_;
    LocalCalendar calendar_;
};

}  // namespace zorvel
