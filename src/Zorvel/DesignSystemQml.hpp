#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <filesystem>
#include <functional>
#include <memory>

#include "Platform/ApplicationAppearance.hpp"
#include "Platform/FileViewer.hpp"
#include "Platform/UrlOpener.hpp"

class QQmlEngine;

namespace zorvel {

class ThemeTokens;
class ZorvelWorkspace;

// The design system's C++ rules as the QML module ZorvelDesign sees them: the palette, type and metrics
// (ZorvelTokens, read by the Zorvel singleton), the symbol table (Symbols) and the key-cap rules
// (KeyCapDrawing). One set per QML engine.
namespace DesignSystemQml {

// Makes the three singletons known to every QML engine of the process; safe to call more than once.
void registerTypes();
// `engine`'s ZorvelTokens and ZorvelWorkspace are these, not ones of its own, so that the app's appearance and
// services can be set before any engine exists. Both must outlive the engine.
void provide(QQmlEngine& engine, ThemeTokens& theme, ZorvelWorkspace& workspace);

}  // namespace DesignSystemQml

// The palette's appearance and the tokens by name. `dark` follows the app's window appearance once
// `follow` is given one; before that the palette is light.
class ThemeTokens final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(QStringList colorNames READ colorNames CONSTANT)
    Q_PROPERTY(QVariantMap type READ type CONSTANT)
    Q_PROPERTY(QVariantMap metrics READ metrics CONSTANT)

public:
    using QObject::QObject;
    ~ThemeTokens() override;

    bool dark() const { return dark_; }
    void setDark(bool dark);
    // Keeps `dark` equal to the appearance's from now on; every window of the engine repaints at once.
    void follow(std::shared_ptr<platform::ApplicationAppearance> appearance);

    // "#RRGGBB" of a token in the given appearance; the ink's for a name the palette lacks.
    Q_INVOKABLE QString color(const QString& token, bool dark) const;
    QStringList colorNames() const;
    QVariantMap type() const;
    QVariantMap metrics() const;

signals:
    void darkChanged();

private:
    bool dark_ = false;
    std::shared_ptr<platform::ApplicationAppearance> appearance_;
    platform::Subscription changes_;
};

// The symbol table: the icon-set glyph of a system symbol name.
class SymbolGlyphs final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    // Empty for an empty name; the neutral glyph, reported once, for a name the table lacks.
    Q_INVOKABLE QString glyph(const QString& name) const;
    // The design's own line drawing of the symbol in `color`, as an image address; empty where the glyph
    // is drawn.
    Q_INVOKABLE QString drawing(const QString& name, const QColor& color) const;
};

// The key-cap rules, measured in the design system's fonts. `weight` is "menu", "prose" or "field".
class KeyCapRules final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList symbolKeys READ symbolKeys CONSTANT)

public:
    using QObject::QObject;

    QStringList symbolKeys() const;
    Q_INVOKABLE bool isSymbolKey(const QString& key) const;
    Q_INVOKABLE qreal fontSize(const QString& key, qreal pointSize, const QString& weight) const;
    Q_INVOKABLE qreal capHeight(const QStringList& keys, qreal pointSize, const QString& weight) const;
    // One cap's width for `key` in a row of caps `height` high.
    Q_INVOKABLE qreal capWidth(const QString& key, qreal pointSize, const QString& weight, qreal height) const;
    Q_INVOKABLE qreal capGap(const QString& weight) const;
    Q_INVOKABLE qreal cornerRadius(const QString& weight) const;
    // A text with brace groups as parts: {text} for plain text, {text, keys} for a group's caps.
    Q_INVOKABLE QVariantList textParts(const QString& text) const;
    // The text as a screen reader says it: braces gone, caps spelled out.
    Q_INVOKABLE QString spoken(const QString& text) const;
};

// What the shortcut recorder does with a Qt key event, and how a shortcut shows.
class ShortcutRules final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    // {step: "cancel" | "passOn" | "clear" | "ignore" | "take", keyCode, modifiers} for a key pressed while
    // recording; `modifiers` are the platform's flag bits.
    Q_INVOKABLE QVariantMap decide(int qtKey, int qtModifiers) const;
    Q_INVOKABLE QStringList caps(int keyCode, double modifiers) const;
    Q_INVOKABLE QString display(int keyCode, double modifiers) const;
};

// The widths of footer buttons: `update`, the update window's.
class FooterWidths final : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal update READ update CONSTANT)

public:
    using QObject::QObject;
    qreal update() const;
};

// The workspace as views use it: opening an address in the default browser, showing files in the Finder.
// The composition root gives it the platform's services and the data folder (QmlViews::setWorkspace); until
// then it does nothing.
class ZorvelWorkspace final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    static ZorvelWorkspace* of(QQmlEngine& engine);
    void setServices(std::shared_ptr<platform::UrlOpener> urls, std::shared_ptr<platform::FileViewer> files,
                     std::filesystem::path dataFolder);

    Q_INVOKABLE void open(const QString& url) const;
    Q_INVOKABLE void selectFiles(const QStringList& paths) const;
    // Selects the setup files that exist in the data folder in the Finder.
    void revealSetupFiles() const;

private:
    std::shared_ptr<platform::UrlOpener> urls_;
    std::shared_ptr<platform::FileViewer> files_;
    std::filesystem::path dataFolder_;
};

// ZorvelSetupFiles: the setup files as views reveal them.
class SetupFilesQml final : public QObject {
    Q_OBJECT

public:
    explicit SetupFilesQml(ZorvelWorkspace& workspace) : workspace_(workspace) {}
    Q_INVOKABLE void reveal() const { workspace_.revealSetupFiles(); }

private:
    ZorvelWorkspace& workspace_;
};

}  // namespace zorvel
