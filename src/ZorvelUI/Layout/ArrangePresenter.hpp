#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

#include "ZorvelUI/AppModel.hpp"
#include "ZorvelUI/Layout/LanePresenter.hpp"

namespace zorvel {

// The Menu Bar Layout pane: its banners (Accessibility, hiding held back, another menu-bar manager), the
// three lanes, the own-icon card, the search hint, the footnote and the diagnostics row. Every visit
// rescans; the other manager is looked for on each visit and at every launch and quit. Main loop only.
class ArrangePresenter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant savedAt READ savedAt NOTIFY changed)
    Q_PROPERTY(QString blurb READ blurb NOTIFY changed)
    Q_PROPERTY(bool showAccessibilityBanner READ showAccessibilityBanner NOTIFY changed)
    Q_PROPERTY(QString accessibilityTitle READ accessibilityTitle NOTIFY changed)
    Q_PROPERTY(QString accessibilityText READ accessibilityText NOTIFY changed)
    Q_PROPERTY(bool showHidingBanner READ showHidingBanner NOTIFY changed)
    Q_PROPERTY(QString hidingHeadline READ hidingHeadline NOTIFY changed)
    Q_PROPERTY(QString hidingDetail READ hidingDetail NOTIFY changed)
    Q_PROPERTY(QString hidingFix READ hidingFix NOTIFY changed)
    Q_PROPERTY(bool otherManagerRunning READ otherManagerRunning NOTIFY changed)
    Q_PROPERTY(QObject* shownLane READ shownLane CONSTANT)
    Q_PROPERTY(QObject* hiddenLane READ hiddenLane CONSTANT)
    Q_PROPERTY(QObject* alwaysHiddenLane READ alwaysHiddenLane CONSTANT)
    Q_PROPERTY(bool iconShown READ iconShown NOTIFY changed)
    Q_PROPERTY(QString ownIconDetail READ ownIconDetail NOTIFY changed)
    Q_PROPERTY(QString ownIconHelp READ ownIconHelp NOTIFY changed)
    Q_PROPERTY(bool showSearchHint READ showSearchHint NOTIFY changed)
    Q_PROPERTY(QString layoutFootnote READ layoutFootnote NOTIFY changed)
    Q_PROPERTY(QString diagnostics READ diagnostics NOTIFY changed)
    Q_PROPERTY(QString diagnosticsSymbol READ diagnosticsSymbol NOTIFY changed)
    Q_PROPERTY(bool diagnosticsWarns READ diagnosticsWarns NOTIFY changed)

public:
    // Bundle identifiers that begin so belong to the other menu-bar manager.
    static constexpr std::string_view otherManagerPrefix = "com.surteesstudios.Bartender";

    // `barColor` samples the bar's colour for the lanes' pixel-perfect look; none: the lanes take the greys.
    ArrangePresenter(std::shared_ptr<AppModel> model, rt::MainLoop& loop,
                     std::shared_ptr<design::MenuBarColor> barColor = nullptr);

    QVariant savedAt() const;
    QString blurb() const;
    bool showAccessibilityBanner() const { return !model_->axTrusted(); }
    QString accessibilityTitle() const;
    QString accessibilityText() const;
    bool showHidingBanner() const { return model_->hidingBlocked().has_value(); }
    QString hidingHeadline() const;
    QString hidingDetail() const;
    QString hidingFix() const;
    bool otherManagerRunning() const { return otherManagerRunning_; }
    QObject* shownLane() const { return lanes_[0].get(); }
    QObject* hiddenLane() const { return lanes_[1].get(); }
    QObject* alwaysHiddenLane() const { return lanes_[2].get(); }
    LanePresenter& lane(Section section) const { return *lanes_[static_cast<std::size_t>(section)]; }
    bool iconShown() const { return !model_->settings().hideZorvelIcon; }
    QString ownIconDetail() const;
    QString ownIconHelp() const;
    bool showSearchHint() const { return model_->axTrusted() && model_->items().empty(); }
    QString layoutFootnote() const;
    // "Accessibility on · 3 menu bar items seen": every discovered item, listed or not.
    QString diagnostics() const;
    QString diagnosticsSymbol() const;
    bool diagnosticsWarns() const { return !model_->axTrusted(); }

    // The pane came on screen: rescan, and look for the other manager.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void rescan();
    Q_INVOKABLE void openAccessibilitySettings();
    Q_INVOKABLE void retryHiding();
    Q_INVOKABLE void setIconShown(bool shown);

signals:
    void changed();

private:
    void lookForOtherManager();

    std::shared_ptr<AppModel> model_;
    std::array<std::shared_ptr<LanePresenter>, 3> lanes_;
    bool otherManagerRunning_ = false;
    platform::Subscription launched_;
    platform::Subscription terminated_;
};

}  // namespace zorvel
