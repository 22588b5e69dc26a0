#include "ZorvelUI/UpdateViewModel.hpp"

namespace zorvel {

namespace {

using Kind = UpdateSession::Stage::Kind;

QVariantList runsOf(const std::string& item) {
    QVariantList runs;
    for (const auto& run : ReleaseNotes::styledRuns(item))
        runs.push_back(QVariantMap{{"text", QString::fromStdString(run.text)}, {"bold", run.bold}});
    return runs;
}

}  // namespace

UpdateViewModel::UpdateViewModel(UpdateSession& session, UpdateViewSettings settings, QObject* parent)
    : QObject(parent), session_(session), settings_(std::move(settings)) {
    content_ = describeUpdateView(session_, settings_);
    readNotes();
    for (auto signal : {&UpdateSession::stageChanged, &UpdateSession::offeredChanged, &UpdateSession::currentChanged,
                        &UpdateSession::releasedChanged, &UpdateSession::notesURLChanged,
                        &UpdateSession::notesFailedChanged, &UpdateSession::receivedChanged,
                        &UpdateSession::expectedChanged, &UpdateSession::extractionChanged,
                        &UpdateSession::informationalChanged, &UpdateSession::criticalChanged})
        connect(&session_, signal, this, &UpdateViewModel::refresh);
    connect(&session_, &UpdateSession::notesChanged, this, [this] {
        readNotes();
        emit notesChanged();
        refresh();
    });
}

QString UpdateViewModel::stage() const {
    switch (session_.stage().kind) {
        case Kind::failed: return "failed";
        case Kind::checking: return "checking";
        case Kind::found: return "found";
        case Kind::downloading: return "downloading";
        case Kind::extracting: return "extracting";
        case Kind::ready: return "ready";
        case Kind::installing: return "installing";
        case Kind::upToDate: return "upToDate";
    }
    return {};
}

QStringList UpdateViewModel::versionLines() const {
    QStringList lines;
    for (const auto& line : content_.versionLines) lines.push_back(text(line));
    return lines;
}

QString UpdateViewModel::body() const {
    using Body = UpdateViewContent::Body;
    switch (content_.body) {
        case Body::checking: return "checking";
        case Body::notes: return "notes";
        case Body::progressAndNotes: return "progressAndNotes";
        case Body::upToDate: return "upToDate";
        case Body::failed: return "failed";
    }
    return {};
}

QVariant UpdateViewModel::fraction() const { return content_.fraction ? QVariant(*content_.fraction) : QVariant(); }

QVariantList UpdateViewModel::footer(const std::vector<UpdateViewContent::FooterItem>& items) {
    using ItemKind = UpdateViewContent::FooterItem::Kind;
    QVariantList list;
    for (const auto& item : items) {
        QString kind = item.kind == ItemKind::accent ? "accent" : item.kind == ItemKind::text ? "text" : "outline";
        QString action = item.action ? text(std::string(actionName(*item.action))) : QString();
        list.push_back(QVariantMap{
            {"kind", kind}, {"title", text(item.title)}, {"action", action}, {"isDefault", item.isDefault}});
    }
    return list;
}

void UpdateViewModel::run(const QString& action) {
    if (auto kind = actionNamed(action.toStdString())) session_.run(*kind);
}

void UpdateViewModel::requestClose() { session_.requestClose(); }

void UpdateViewModel::refresh() {
    auto content = describeUpdateView(session_, settings_);
    if (content == content_) return;
    bool footerMoved = content.leadingFooter != content_.leadingFooter || content.trailingFooter != content_.trailingFooter;
    content_ = std::move(content);
    emit changed();
    if (footerMoved) emit footerChanged();
}

void UpdateViewModel::readNotes() {
    notes_.clear();
    const auto& notes = session_.notes();
    if (!notes) return;
    QVariantList sections;
    for (const auto& section : notes->sections) {
        QVariantList items;
        for (const auto& item : section.items) items.push_back(runsOf(item));
        sections.push_back(QVariantMap{{"heading", text(section.heading)}, {"items", items}});
    }
    notes_ = {{"intro", text(notes->intro.value_or(""))},
              {"sections", sections},
              {"closing", text(notes->closing.value_or(""))}};
}

}  // namespace zorvel
