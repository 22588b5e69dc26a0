#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

#include "ZorvelCore/Rules/TriggerRule.hpp"
#include "ZorvelUI/Triggers/LocalizedOrder.hpp"
#include "ZorvelUI/Triggers/RuleForm.hpp"

namespace zorvel {

class TriggersPresenter;

// The New Rule / Edit Rule sheet: the form's fields as properties, the picker lists, the rows that ask for a
// permission, the preview sentence and the save. It follows the model and the permissions while open; the
// chosen values never change but by the person. Made by the Triggers pane for one request and dropped
// when the sheet closes.
class RuleBuilder final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool editing READ editing CONSTANT)
    Q_PROPERTY(QString kicker READ kicker CONSTANT)
    Q_PROPERTY(QString saveLabel READ saveLabel CONSTANT)
    Q_PROPERTY(QVariantList conditionOptions READ conditionOptions CONSTANT)
    Q_PROPERTY(QVariantList actionOptions READ actionOptions CONSTANT)
    Q_PROPERTY(QVariantList laneOptions READ laneOptions CONSTANT)
    Q_PROPERTY(QString sentence READ sentence NOTIFY changed)
    Q_PROPERTY(bool valid READ valid NOTIFY changed)
    Q_PROPERTY(QString suggestedName READ suggestedName NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(QString conditionKind READ conditionKind WRITE setConditionKind NOTIFY changed)
    Q_PROPERTY(QString actionKind READ actionKind WRITE setActionKind NOTIFY changed)
    Q_PROPERTY(double batteryPct READ batteryPct WRITE setBatteryPct NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    Q_PROPERTY(QString ssid READ ssid WRITE setSsid NOTIFY changed)
    Q_PROPERTY(QVariantList networkOptions READ networkOptions NOTIFY changed)
    Q_PROPERTY(bool offersNetworks READ offersNetworks NOTIFY changed)
    Q_PROPERTY(bool needsLocation READ needsLocation NOTIFY changed)
    Q_PROPERTY(QString locationButton READ locationButton NOTIFY changed)
    Q_PROPERTY(bool needsFocus READ needsFocus NOTIFY changed)
    Q_PROPERTY(QString focusButton READ focusButton NOTIFY changed)
    Q_PROPERTY(bool needsNotifications READ needsNotifications NOTIFY changed)
    Q_PROPERTY(QString bundleID READ bundleID WRITE setBundleID NOTIFY changed)
    Q_PROPERTY(QVariantList appOptions READ appOptions NOTIFY changed)
    Q_PROPERTY(QString itemKey READ itemKey WRITE setItemKey NOTIFY changed)
    Q_PROPERTY(QVariantList itemOptions READ itemOptions NOTIFY changed)
    Q_PROPERTY(QString lane READ lane WRITE setLane NOTIFY changed)
    Q_PROPERTY(QString profileId READ profileId WRITE setProfileId NOTIFY changed)
    Q_PROPERTY(QVariantList profileOptions READ profileOptions NOTIFY changed)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(double formHeight READ formHeight WRITE setFormHeight NOTIFY changed)
    Q_PROPERTY(double scrollHeight READ scrollHeight NOTIFY changed)

public:
    // `existing` is the rule being edited; `seed` fills the form (the edited rule or an example).
    RuleBuilder(const TriggersPresenter& pane, std::optional<TriggerRule> existing, std::optional<TriggerRule> seed);

    bool editing() const { return existing_.has_value(); }
    QString kicker() const { return editing() ? "Edit Rule" : "New Rule"; }
    QString saveLabel() const { return editing() ? "Update Rule" : "Add Rule"; }
    QVariantList conditionOptions() const;
    QVariantList actionOptions() const;
    QVariantList laneOptions() const;
    QString sentence() const;
    bool valid() const { return form_.isValid(); }
    QString suggestedName() const;
    QString hint() const;
    QString conditionKind() const;
    void setConditionKind(const QString& kind);
    QString actionKind() const;
    void setActionKind(const QString& kind);
    double batteryPct() const { return form_.batteryPct; }
    // The slider moves in steps of 5 over 5 to 95; a seeded 23 stays 23 until it is moved.
    void setBatteryPct(double percent);
    QString percentText() const;
    QString ssid() const;
    void setSsid(const QString& ssid);
    QVariantList networkOptions() const;
    bool offersNetworks() const;
    bool needsLocation() const;
    QString locationButton() const;
    bool needsFocus() const;
    QString focusButton() const;
    bool needsNotifications() const;
    QString bundleID() const;
    void setBundleID(const QString& bundleID);
    QVariantList appOptions() const;
    // The chosen item by its stable key; empty for none.
    QString itemKey() const;
    void setItemKey(const QString& key);
    QVariantList itemOptions() const;
    QString lane() const;
    void setLane(const QString& lane);
    QString profileId() const;
    void setProfileId(const QString& id);
    QVariantList profileOptions() const;
    QString message() const;
    void setMessage(const QString& message);
    QString name() const;
    void setName(const QString& name);
    double formHeight() const { return formHeight_; }
    void setFormHeight(double height);
    double scrollHeight() const;

    const RuleForm& form() const { return form_; }

    // Hands the finished rule to `onSave` and asks to close; nothing while the form is incomplete.
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();
    // "Other App…": an open panel; a chosen bundle with an identifier becomes the form's application.
    Q_INVOKABLE void chooseOtherApp();
    Q_INVOKABLE void requestLocation();
    Q_INVOKABLE void requestFocus();
    Q_INVOKABLE void requestNotifications();
    // The empty item and profile rows' links: close, then ask Settings for that pane.
    Q_INVOKABLE void openPane(const QString& pane);

    // Called with the rule being edited (none for a new rule) and the finished rule.
    std::function<void(const std::optional<TriggerRule>&, const TriggerRule&)> onSave;

signals:
    void changed();
    void closeRequested();

private:
    template <typename T>
    void set(T& field, T value);

    const TriggersPresenter& pane_;
    std::optional<TriggerRule> existing_;
    RuleForm form_;
    LocalizedOrder order_;
    double formHeight_ = 0;
    bool ended_ = false;
};

}  // namespace zorvel
