#include "Sim/FilePanels.hpp"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace sim {

namespace fs = std::filesystem;

bool hasExtension(const std::string& name, const std::vector<std::string>& extensions) {
    auto lower = [](std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return text;
    };
    const auto extension = lower(fs::path(name).extension().string());
    return std::ranges::any_of(extensions, [&](const std::string& e) { return extension == lower("." + e); });
}

void FilePanels::beginSheet(const platform::FilePanel& panel, const std::shared_ptr<platform::Window>& window,
                            Ended ended) {
    show({panel, window ? std::optional(window->title()) : std::nullopt, window, {}}, std::move(ended));
}

void FilePanels::runModal(const platform::FilePanel& panel, Ended ended) { show({panel, std::nullopt, nullptr, {}}, std::move(ended)); }

bool FilePanels::inHome(const fs::path& path) const {
    const auto relative = path.lexically_normal().lexically_relative(home_.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

fs::path FilePanels::startFolder(const platform::FilePanel& panel) const {
    std::error_code ignored;
    for (const auto& folder : {panel.directory.is_relative() && !panel.directory.empty() ? home_ / panel.directory
                                                                                        : panel.directory,
                               lastFolder_.value_or(fs::path()), home_ / "Documents"})
        if (!folder.empty() && inHome(folder) && fs::is_directory(folder, ignored)) return folder.lexically_normal();
    return home_;
}

void FilePanels::show(Shown shown, Ended ended) {
    shown.folder = startFolder(shown.panel);
    shown_.push_back(shown);
    if (!script_.empty()) {
        auto answer = std::move(script_.front());
        script_.pop_front();
        end(shown.panel, std::move(ended), std::move(answer));
    } else if (person_) {
        person_(shown, home_, [this, panel = shown.panel, ended = std::move(ended)](Answer answer) {
            end(panel, ended, std::move(answer));
        });
    } else {
        open_.push_back({shown.panel, std::move(ended)});
    }
}

void FilePanels::answer(Answer answer) {
    if (open_.empty()) return;
    auto open = std::move(open_.front());
    open_.pop_front();
    end(open.panel, std::move(open.ended), std::move(answer));
}

void FilePanels::end(const platform::FilePanel& panel, Ended ended, Answer answer) {
    if (answer) {
        if (answer->is_relative()) *answer = home_ / *answer;
        const auto& allowed = panel.allowedExtensions;
        if (panel.kind == platform::FilePanel::Kind::save && !allowed.empty() &&
            !hasExtension(answer->filename().string(), allowed))
            *answer += "." + allowed.front();
        lastFolder_ = answer->parent_path();
    }
    loop_.post([ended = std::move(ended), answer = std::move(answer)] { ended(answer); });
}

}  // namespace sim
