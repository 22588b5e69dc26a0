#include "Zorvel/DesignSystemQml.hpp"

#include <mutex>

#include <QQmlEngine>

#include "Zorvel/KeyboardFocus.hpp"
#include "Zorvel/QtTextMeasure.hpp"
#include "Zorvel/SymbolDrawingProvider.hpp"
#include "ZorvelUI/Design/KeyCapDrawing.hpp"
#include "ZorvelUI/Design/KeyText.hpp"
#include "ZorvelUI/Design/KeyTranslation.hpp"
#include "ZorvelUI/Design/SetupFiles.hpp"
#include "ZorvelUI/Design/ShortcutRecording.hpp"
#include "ZorvelUI/Design/Metrics.hpp"
#include "ZorvelUI/Design/Palette.hpp"
#include "ZorvelUI/Design/SymbolTable.hpp"
#include "ZorvelUI/Design/Typography.hpp"

namespace zorvel {

namespace {

constexpr const char* moduleUri = "ZorvelDesign";
constexpr const char* providedTheme = "zorvelProvidedTheme";
constexpr const char* providedWorkspace = "zorvelProvidedWorkspace";
int workspaceType = -1;

// The engine's provided object of this kind, else a new one that the engine owns.
template <class Singleton>
QObject* providedOrNew(QQmlEngine* engine, const char* property) {
    if (auto* given = qobject_cast<Singleton*>(engine->property(property).value<QObject*>())) {
        QQmlEngine::setObjectOwnership(given, QQmlEngine::CppOwnership);
        return given;
    }
    return new Singleton;
}

QString qstring(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string utf8(const QString& text) { return text.toStdString(); }

QStringList strings(const std::vector<std::string>& list) {
    QStringList result;
    for (const auto& text : list) result << QString::fromStdString(text);
    return result;
}

std::vector<std::string> utf8(const QStringList& list) {
    std::vector<std::string> result;
    for (const auto& text : list) result.push_back(text.toStdString());
    return result;
}

KeyCapDrawing::Weight weightOf(const QString& name) {
    if (name == "prose") return KeyCapDrawing::Weight::prose;
    if (name == "field") return KeyCapDrawing::Weight::field;
    return KeyCapDrawing::Weight::menu;
}

const QtTextMeasure& measure() {
    static const QtTextMeasure instance;
    return instance;
}

}  // namespace

void DesignSystemQml::registerTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        qmlRegisterSingletonType<ThemeTokens>(moduleUri, 1, 0, "ZorvelTokens",
                                              [](QQmlEngine* engine, QJSEngine*) -> QObject* {
                                                  return providedOrNew<ThemeTokens>(engine, providedTheme);
                                              });
        qmlRegisterSingletonType<SymbolGlyphs>(moduleUri, 1, 0, "Symbols",
                                               [](QQmlEngine*, QJSEngine*) -> QObject* { return new SymbolGlyphs; });
        qmlRegisterSingletonType<KeyCapRules>(moduleUri, 1, 0, "KeyCapDrawing",
                                              [](QQmlEngine*, QJSEngine*) -> QObject* { return new KeyCapRules; });
        qmlRegisterSingletonType<ShortcutRules>(moduleUri, 1, 0, "ShortcutRules",
                                                [](QQmlEngine*, QJSEngine*) -> QObject* { return new ShortcutRules; });
        qmlRegisterSingletonType<FooterWidths>(moduleUri, 1, 0, "ZorvelFooter",
                                               [](QQmlEngine*, QJSEngine*) -> QObject* { return new FooterWidths; });
        workspaceType = qmlRegisterSingletonType<ZorvelWorkspace>(
            moduleUri, 1, 0, "ZorvelWorkspace", [](QQmlEngine* engine, QJSEngine*) -> QObject* {
                return providedOrNew<ZorvelWorkspace>(engine, providedWorkspace);
            });
        qmlRegisterSingletonType<SetupFilesQml>(moduleUri, 1, 0, "ZorvelSetupFiles",
                                                [](QQmlEngine* engine, QJSEngine*) -> QObject* {
                                                    return new SetupFilesQml(*ZorvelWorkspace::of(*engine));
                                                });
        qmlRegisterUncreatableType<KeyboardFocus>(moduleUri, 1, 0, "KeyboardFocus",
                                                  "KeyboardFocus is attached to an item");
    });
}

void DesignSystemQml::provide(QQmlEngine& engine, ThemeTokens& theme, ZorvelWorkspace& workspace) {
    registerTypes();
    engine.setProperty(providedTheme, QVariant::fromValue<QObject*>(&theme));
    engine.setProperty(providedWorkspace, QVariant::fromValue<QObject*>(&workspace));
}

ThemeTokens::~ThemeTokens() = default;

void ThemeTokens::setDark(bool dark) {
    if (dark == dark_) return;
    dark_ = dark;
    emit darkChanged();
}

void ThemeTokens::follow(std::shared_ptr<platform::ApplicationAppearance> appearance) {
    changes_.reset();
    appearance_ = std::move(appearance);
    if (!appearance_) return;
    changes_ = appearance_->onDarkChanged([this](bool) { setDark(appearance_->isDark()); });
    setDark(appearance_->isDark());
}

QString ThemeTokens::color(const QString& token, bool dark) const {
    auto hex = design::colorHex(utf8(token), dark);
    return qstring(hex ? *hex : *design::colorHex("ink", dark));
}

QStringList ThemeTokens::colorNames() const {
    QStringList names;
    for (const auto& token : design::palette()) names << qstring(token.name);
    return names;
}

QVariantMap ThemeTokens::type() const {
    namespace type = design::typography;
    return {{"sans", qstring(type::sans)},   {"mono", qstring(type::mono)},       {"serif", qstring(type::serif)},
            {"symbols", qstring(type::symbols)}, {"body", type::body},             {"note", type::note},
            {"value", type::value},          {"kicker", type::kicker},           {"kickerTracking", type::kickerTracking}};
}

QVariantMap ThemeTokens::metrics() const {
    namespace m = design::metrics;
    return {{"cardRadius", m::cardRadius},
            {"rowRadius", m::rowRadius},
            {"buttonRadius", m::buttonRadius},
            {"chipRadius", m::chipRadius},
            {"keyCapRadius", m::keyCapRadius},
            {"grid", m::grid},
            {"rowControlWidth", m::rowControlWidth},
            {"rowFieldWidth", m::rowFieldWidth},
            {"rowWideWidth", m::rowWideWidth},
            {"rowSliderWidth", m::rowSliderWidth},
            {"rowReadoutWidth", m::rowReadoutWidth},
            {"buttonColumnWidth", m::buttonColumnWidth},
            {"windowDragThreshold", m::windowDragThreshold}};
}

QString SymbolGlyphs::glyph(const QString& name) const {
    return QString::fromStdString(design::SymbolTable::glyph(utf8(name)));
}

QString SymbolGlyphs::drawing(const QString& name, const QColor& color) const {
    return SymbolDrawingProvider::address(name, color);
}

QStringList KeyCapRules::symbolKeys() const {
    return strings({KeyCapDrawing::symbolKeys().begin(), KeyCapDrawing::symbolKeys().end()});
}

bool KeyCapRules::isSymbolKey(const QString& key) const { return KeyCapDrawing::symbolKeys().contains(utf8(key)); }

qreal KeyCapRules::fontSize(const QString& key, qreal pointSize, const QString& weight) const {
    return KeyCapDrawing::fontSize(utf8(key), pointSize, weightOf(weight));
}

qreal KeyCapRules::capHeight(const QStringList& keys, qreal pointSize, const QString& weight) const {
    return KeyCapDrawing::capHeight(utf8(keys), pointSize, weightOf(weight), measure());
}

qreal KeyCapRules::capWidth(const QString& key, qreal pointSize, const QString& weight, qreal height) const {
    auto w = weightOf(weight);
    auto text = utf8(key);
    return KeyCapDrawing::capWidth(measure().width(text, KeyCapDrawing::font(text, pointSize, w)), height, w);
}

qreal KeyCapRules::capGap(const QString& weight) const { return KeyCapDrawing::capGap(weightOf(weight)); }

qreal KeyCapRules::cornerRadius(const QString& weight) const { return KeyCapDrawing::cornerRadius(weightOf(weight)); }

QVariantList KeyCapRules::textParts(const QString& text) const {
    QVariantList parts;
    for (const auto& part : design::KeyText::split(utf8(text))) {
        QVariantMap entry{{"text", QString::fromStdString(part.text)}};
        if (part.isKeys()) entry["keys"] = strings(part.keys);
        parts << entry;
    }
    return parts;
}

QString KeyCapRules::spoken(const QString& text) const {
    return QString::fromStdString(design::KeyText::spoken(utf8(text)));
}

QVariantMap ShortcutRules::decide(int qtKey, int qtModifiers) const {
    static const char* const steps[] = {"cancel", "passOn", "clear", "ignore", "take"};
    auto code = design::KeyTranslation::keyCodeOf(qtKey);
    if (!code) return {{"step", "ignore"}};
    auto flags = design::KeyTranslation::flagsOf(Qt::KeyboardModifiers(qtModifiers));
    auto decision = design::ShortcutRecording::decide(*code, flags);
    QVariantMap result{{"step", steps[static_cast<int>(decision.step)]}};
    if (decision.shortcut) {
        result["keyCode"] = decision.shortcut->keyCode;
        result["modifiers"] = static_cast<double>(decision.shortcut->modifiers);
    }
    return result;
}

QStringList ShortcutRules::caps(int keyCode, double modifiers) const {
    return strings(KeyShortcut{static_cast<std::uint16_t>(keyCode), static_cast<std::uint64_t>(modifiers)}.caps());
}

QString ShortcutRules::display(int keyCode, double modifiers) const {
    return QString::fromStdString(
        KeyShortcut{static_cast<std::uint16_t>(keyCode), static_cast<std::uint64_t>(modifiers)}.display());
}

qreal FooterWidths::update() const { return design::metrics::footerUpdateWidth; }

ZorvelWorkspace* ZorvelWorkspace::of(QQmlEngine& engine) {
    DesignSystemQml::registerTypes();
    return engine.singletonInstance<ZorvelWorkspace*>(workspaceType);
}

void ZorvelWorkspace::setServices(std::shared_ptr<platform::UrlOpener> urls,
                                  std::shared_ptr<platform::FileViewer> files, std::filesystem::path dataFolder) {
    urls_ = std::move(urls);
    files_ = std::move(files);
    dataFolder_ = std::move(dataFolder);
}

void ZorvelWorkspace::open(const QString& url) const {
    if (urls_ && !url.isEmpty()) urls_->open(url.toStdString());
}

void ZorvelWorkspace::selectFiles(const QStringList& paths) const {
    std::vector<std::filesystem::path> files;
    for (const auto& path : paths)
        if (!path.isEmpty()) files.emplace_back(path.toStdString());
    if (files_ && !files.empty()) files_->selectFiles(files);
}

void ZorvelWorkspace::revealSetupFiles() const {
    if (!files_ || dataFolder_.empty()) return;
    if (auto existing = design::SetupFiles::existing(dataFolder_); !existing.empty()) files_->selectFiles(existing);
}

}  // namespace zorvel
