#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/FilePanels.hpp"
#include "Runtime/MainLoop.hpp"

namespace sim {

// Whether a file's name ends in one of the extensions (without the dot), whatever the letter case.
bool hasExtension(const std::string& name, const std::vector<std::string>& extensions);

// The simulated Mac's save and open panels. Each panel shown is recorded with where it showed. The person's
// answers come from a script (tests queue them before the panel opens) or, when none is queued, from whoever
// plays the person (the desktop's panels); without either the panel stays open until answered.
// A panel opens in its own folder when that is in the home, else where the last chosen file was, else in
// Documents. A relative answer is a file under the home; a save panel adds its first extension to a name
// that has none of its extensions.
class FilePanels final : public platform::FilePanels {
public:
    struct Shown {
        platform::FilePanel panel;
        // The title of the window the sheet hangs from; none for a modal panel.
        std::optional<std::string> sheetOn;
        std::shared_ptr<platform::Window> window;
        // The folder the panel opens in, inside the home.
        std::filesystem::path folder;
    };
    using Answer = std::optional<std::filesystem::path>;
    // Answers one panel by calling `ended` once, on the main loop.
    using Person = std::function<void(const Shown& shown, const std::filesystem::path& home, Ended ended)>;

    FilePanels(rt::MainLoop& loop, std::filesystem::path home) : loop_(loop), home_(std::move(home)) {}

    // The next panel to open ends with this: a file, or none for Cancel.
    void script(Answer answer) { script_.push_back(std::move(answer)); }
    void setPerson(Person person) { person_ = std::move(person); }
    // Ends the panel that has been open longest.
    void answer(Answer answer);

    const std::vector<Shown>& shown() const { return shown_; }
    std::size_t openPanels() const { return open_.size(); }

    void beginSheet(const platform::FilePanel& panel, const std::shared_ptr<platform::Window>& window,
                    Ended ended) override;
    void runModal(const platform::FilePanel& panel, Ended ended) override;

private:
    struct Open {
        platform::FilePanel panel;
        Ended ended;
    };
    void show(Shown shown, Ended ended);
    void end(const platform::FilePanel& panel, Ended ended, Answer answer);
    std::filesystem::path startFolder(const platform::FilePanel& panel) const;
    bool inHome(const std::filesystem::path& path) const;

    rt::MainLoop& loop_;
    std::filesystem::path home_;
    std::deque<Answer> script_;
    Person person_;
    std::vector<Shown> shown_;
    std::deque<Open> open_;
    std::optional<std::filesystem::path> lastFolder_;
};

}  // namespace sim
