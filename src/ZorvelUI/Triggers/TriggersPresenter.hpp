#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Application.hpp"
#include "Platform/Subscription.hpp"
#include "ZorvelCore/LocalCalendar.hpp"
#include "ZorvelUI/AppModel.hpp"
#include "ZorvelUI/Triggers/PermissionBridge.hpp"
#include "ZorvelUI/Triggers/RuleRows.hpp"
#include "ZorvelUI/Triggers/RuleScene.hpp"

namespace zorvel {

class RuleBuilder;

// What the Triggers pane needs beyond the app model.
struct TriggersPaneServices {
    // Tells the pane when the app becomes active again; none: the pane never re-reads on its own.
    std::shared_ptr<platform::Application> application;
    // Runs an open panel for one application bundle, starting in "/Applications"; `chosen` hears the bundle.
    std::function<void(std::function<void(std::filesystem::path)>)> chooseApplication;
    // The bundle identifier of the bundle at a path; none when it is no bundle or names none.
    std::function<std::optional<std::string>(const std::filesystem::path&)> bundleIdentifier;
    // The height of the main screen's visible frame; none without a screen.
    std::function<std::optional<double>()> screenVisibleHeight;
    LocalCalendar calendar = LocalCalendar::current();
};

// The Triggers pane: its banners, the Right Now card, one row per rule with its live status, the examples,
// and the rule sheet it opens. Everything shown is worked out once per change of the rules, the rule context
// or a permission, never per draw. Main loop only.
class TriggersPresenter final : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("ZorvelUI/Triggers/RuleBuilder.hpp")
    Q_PROPERTY(QVariant savedAt READ savedAt NOTIFY savedAtChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY contentChanged)
    Q_PROPERTY(QVariantList banners READ banners NOTIFY contentChanged)
    Q_PROPERTY(QVariantList readout READ readout NOTIFY contentChanged)
    Q_PROPERTY(bool asksForWifiName READ asksForWifiName NOTIFY contentChanged)
    Q_PROPERTY(QVariantMap focusRow READ focusRow NOTIFY contentChanged)
    Q_PROPERTY(QString kicker READ kicker NOTIFY contentChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY contentChanged)
    Q_PROPERTY(RuleRows* rows READ rows CONSTANT)
    Q_PROPERTY(QVariantList examples READ examples CONSTANT)
    Q_PROPERTY(RuleBuilder* builder READ builder NOTIFY builderChanged)

public:
    TriggersPresenter(std::shared_ptr<AppModel> model, TriggersPaneServices services);
    ~TriggersPresenter() override;

    QVariant savedAt() const;
    QString notice() const { return notice_; }
    QVariantList banners() const { return banners_; }
    QVariantList readout() const { return readout_; }
    bool asksForWifiName() const { return asksForWifiName_; }
    QVariantMap focusRow() const { return focusRow_; }
    QString kicker() const { return kicker_; }
    bool empty() const { return model_->triggers().rules.empty(); }
    RuleRows* rows() { return &rows_; }
    QVariantList examples() const;
    // The open rule sheet; null while none is open.
    RuleBuilder* builder() const { return builder_.get(); }

    // What the words and statuses read now; borrows from the model.
    RuleScene scene() const;
    AppModel& model() const { return *model_; }
    const PermissionBridge& permissions() const { return permissions_; }
    const TriggersPaneServices& services() const { return services_; }

    // The pane came on screen: the notification settings are read again, and the sheet and a confirmation
    // start over.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void addRule();
    Q_INVOKABLE void edit(const QString& id);
    Q_INVOKABLE void fillIn(int example);
    Q_INVOKABLE void closeBuilder();
    Q_INVOKABLE void askDelete(const QString& id);
    Q_INVOKABLE void cancelDelete();
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void setEnabled(const QString& id, bool enabled);
    // The row's button: its status's fix, or "Send a Test".
    Q_INVOKABLE void pressRowButton(const QString& id);
    Q_INVOKABLE void dismissNotice();
    // A banner's button, by its place in `banners`.
    Q_INVOKABLE void pressBanner(int index);
    Q_INVOKABLE void requestLocation();
    Q_INVOKABLE void requestFocus();
    Q_INVOKABLE void openFocusSettings();

signals:
    void savedAtChanged();
    void contentChanged();
    void builderChanged();

private:
    void recompute();
    void openBuilder(std::optional<TriggerRule> existing, std::optional<TriggerRule> seed);
    void save(const std::optional<TriggerRule>& existing, const TriggerRule& rule);
    const TriggerRule* rule(const QString& id) const;

    std::shared_ptr<AppModel> model_;
    TriggersPaneServices services_;
    PermissionBridge permissions_;
    RuleRows rows_;
    QString notice_;
    QVariantList banners_;
    QVariantList readout_;
    bool asksForWifiName_ = false;
    QVariantMap focusRow_;
    QString kicker_;
    std::optional<rt::Uuid> confirmingDelete_;
    std::unique_ptr<RuleBuilder> builder_;
    std::unique_ptr<RuleBuilder> closed_;
    platform::Subscription becameActive_;
};

}  // namespace zorvel
