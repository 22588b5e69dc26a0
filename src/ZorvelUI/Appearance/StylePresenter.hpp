#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

// The Menu Bar Style pane: the look's fields with their readouts, each change handed to the model as a whole
// look (stored, persisted, and the overlay redrawn at once), and the pixel-perfect icons switch. Main loop
// only.
class StylePresenter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant savedAt READ savedAt NOTIFY changed)
    Q_PROPERTY(bool tintEnabled READ tintEnabled NOTIFY changed)
    // As stored, in upper case, even when it is no colour.
    Q_PROPERTY(QString tintHex READ tintHex NOTIFY changed)
    // What the colour well shows: the stored colour, or black when it is none.
    Q_PROPERTY(QString swatch READ swatch NOTIFY changed)
    Q_PROPERTY(double tintOpacity READ tintOpacity NOTIFY changed)
    Q_PROPERTY(QString strengthReadout READ strengthReadout NOTIFY changed)
    Q_PROPERTY(bool borderEnabled READ borderEnabled NOTIFY changed)
    Q_PROPERTY(bool shadowEnabled READ shadowEnabled NOTIFY changed)
    Q_PROPERTY(double cornerRadius READ cornerRadius NOTIFY changed)
    Q_PROPERTY(QString cornerReadout READ cornerReadout NOTIFY changed)
    Q_PROPERTY(bool pixelPerfect READ pixelPerfect NOTIFY changed)

public:
    static constexpr const char* pixelPerfectNote =
        "Shows each item's real pixels. Needs Screen & System Audio Recording.";

    explicit StylePresenter(std::shared_ptr<AppModel> model);

    QVariant savedAt() const;
    bool tintEnabled() const { return look().tintEnabled; }
    QString tintHex() const;
    QString swatch() const;
    double tintOpacity() const { return look().tintOpacity; }
    QString strengthReadout() const;
    bool borderEnabled() const { return look().borderEnabled; }
    bool shadowEnabled() const { return look().shadowEnabled; }
    double cornerRadius() const { return look().cornerRadius; }
    QString cornerReadout() const;
    bool pixelPerfect() const { return model_->settings().pixelPerfectIconsEnabled; }

    Q_INVOKABLE void setTintEnabled(bool on);
    // A colour picked in the dialog, its sRGB components 0...1; its opacity is not part of the tint.
    Q_INVOKABLE void pickColor(double red, double green, double blue);
    Q_INVOKABLE void setTintOpacity(double opacity);
    Q_INVOKABLE void setBorderEnabled(bool on);
    Q_INVOKABLE void setShadowEnabled(bool on);
    Q_INVOKABLE void setCornerRadius(double points);
    Q_INVOKABLE void setPixelPerfect(bool on);

signals:
    void changed();

private:
    const Appearance& look() const { return model_->settings().appearance; }
    template <typename Change>
    void changeLook(Change change);

    std::shared_ptr<AppModel> model_;
};

}  // namespace zorvel
