#pragma once

#include <QDirIterator>
#include <QStringList>
#include <QUrl>
#include <private/qqmlmetatype_p.h>

namespace testsupport {

// The QML files in the resources under `root` (such as ":/zorvel/qml"), and whether one ships compiled ahead
// of time: a file that reached the resources as plain text is parsed and compiled when its window first opens.
inline QStringList qmlFilesUnder(const QString& root) {
    QStringList files;
    for (QDirIterator it(root, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) files << it.next();
    return files;
}

inline bool compiledAheadOfTime(const QString& file) {
    auto error = QQmlMetaType::CachedUnitLookupError::NoError;
    return QQmlMetaType::findCachedCompilationUnit(QUrl("qrc" + file), &error) != nullptr;
}

}  // namespace testsupport
