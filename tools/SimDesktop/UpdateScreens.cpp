#include "UpdateScreens.hpp"

#include <iostream>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickView>

#include "Zorvel/QmlUpdateWindow.hpp"
#include "Zorvel/QmlViews.hpp"

namespace {

using Stage = zorvel::UpdateSession::Stage;

// Lets the view lay out and the progress bar's short animation end.
void settle() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

zorvel::ReleaseNotes sampleNotes() {
    zorvel::ReleaseNotes notes;
    notes.intro = "This release makes the hidden items quicker to reach and calmer to watch.";
    notes.sections = {
        {"New", {"**Search** finds an item by its alias as well as its name.",
                 "Profiles can switch on their own when a display is connected.",
                 "A new **Right Now** card shows which rule is in charge."}},
        {"Fixed", {"Items no longer jump when the bar is rearranged during a drag.",
                   "The Settings window keeps its pane across an update."}}};
    notes.closing = "Thank you to everyone who sent a problem report.";
    return notes;
}

struct Sample {
    const char* name;
    Stage stage;
};

}  // namespace

bool writeUpdateScreens(const std::filesystem::path& folder) {
    const Sample samples[] = {{"checking", {Stage::Kind::checking, {}}},
                              {"found", {Stage::Kind::found, {}}},
                              {"downloading", {Stage::Kind::downloading, {}}},
                              {"extracting", {Stage::Kind::extracting, {}}},
                              {"ready", {Stage::Kind::ready, {}}},
                              {"installing", {Stage::Kind::installing, {}}},
                              {"up-to-date", {Stage::Kind::upToDate, {}}},
                              {"failed", Stage::failed(
                                  "The download did not pass Zorvel's signature check, so nothing was installed. "
                                  "Press Try Again to download it fresh.")}};
    zorvel::QmlViews views;
    bool ok = true;
    for (bool dark : {false, true}) {
        views.theme().setDark(dark);
        zorvel::UpdateSession session("1.4.2");
        session.setOffered("1.5");
        session.setReleased(rt::Date::fromCalendar(2026, 12, 14, 9, 0, 0));
        session.setNotesURL("https://zorvel.tamblewick.com/notes/1.5.html");
        session.setNotes(sampleNotes());
        session.setExpected(18'400'000);
        session.setReceived(7'350'000);
        session.setExtraction(0.6);
        zorvel::UpdateWindowOptions options;
        options.view.calendar = zorvel::LocalCalendar{"en_US", "UTC"};
        zorvel::QmlUpdateWindow window(views, session, std::move(options));
        for (const auto& sample : samples) {
            session.setStage(sample.stage);
            window.show();
            settle();
            auto file = folder / ("update-" + std::string(sample.name) + (dark ? "-dark" : "-light") + ".png");
            bool saved = window.window()->grabWindow().save(QString::fromStdString(file.string()), "PNG");
            std::cout << (saved ? "wrote " : "could not write ") << file.string() << "\n";
            ok &= saved;
        }
    }
    return ok;
}
