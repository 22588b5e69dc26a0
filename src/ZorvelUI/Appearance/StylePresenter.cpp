#include "ZorvelUI/Appearance/StylePresenter.hpp"

#include "ZorvelUI/Appearance/HexColor.hpp"
#include "ZorvelUI/Appearance/StyleReadouts.hpp"
#include "ZorvelUI/Settings/QtValues.hpp"

namespace zorvel {

using qtvalues::text;

StylePresenter::StylePresenter(std::shared_ptr<AppModel> model) : model_(std::move(model)) {
    for (auto signal : {&AppModel::settingsChanged, &AppModel::lastSavedAtChanged})
        connect(model_.get(), signal, this, &StylePresenter::changed);
}

QVariant StylePresenter::savedAt() const { return qtvalues::moment(model_->lastSavedAt()); }

QString StylePresenter::tintHex() const { return text(look().tintHex).toUpper(); }

QString StylePresenter::swatch() const { return text(hexString(colorFromHex(look().tintHex).value_or(RgbColor{}))); }

QString StylePresenter::strengthReadout() const { return text(StyleReadouts::strength(look().tintOpacity)); }

QString StylePresenter::cornerReadout() const { return text(StyleReadouts::cornerRadius(look().cornerRadius)); }

template <typename Change>
void StylePresenter::changeLook(Change change) {
    auto appearance = look();
    change(appearance);
    model_->setAppearance(appearance);
}

void StylePresenter::setTintEnabled(bool on) {
    changeLook([&](Appearance& look) { look.tintEnabled = on; });
}

void StylePresenter::pickColor(double red, double green, double blue) {
    changeLook([&](Appearance& look) { look.tintHex = hexString({red, green, blue}); });
}

void StylePresenter::setTintOpacity(double opacity) {
    changeLook([&](Appearance& look) { look.tintOpacity = opacity; });
}

void StylePresenter::setBorderEnabled(bool on) {
    changeLook([&](Appearance& look) { look.borderEnabled = on; });
}

void StylePresenter::setShadowEnabled(bool on) {
    changeLook([&](Appearance& look) { look.shadowEnabled = on; });
}

void StylePresenter::setCornerRadius(double points) {
    changeLook([&](Appearance& look) { look.cornerRadius = points; });
}

void StylePresenter::setPixelPerfect(bool on) { model_->setPixelPerfectIcons(on); }

}  // namespace zorvel
