#include "Sim/FilePanels.hpp"

namespace sim {

void FilePanels::beginSheet(const platform::FilePanel& panel, const std::shared_ptr<platform::Window>& window,
                            Ended ended) {
    show({panel, window ? std::optional(window->title()) : std::nullopt, window}, std::move(ended));
}

void FilePanels::runModal(const platform::FilePanel& panel, Ended ended) { show({panel, std::nullopt, nullptr}, std::move(ended)); }

void FilePanels::show(Shown shown, Ended ended) {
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
        if (panel.kind == platform::FilePanel::Kind::save && !answer->has_extension() &&
            !panel.allowedExtensions.empty())
            answer->replace_extension(panel.allowedExtensions.front());
    }
    loop_.post([ended = std::move(ended), answer = std::move(answer)] { ended(answer); });
}

}  // namespace sim
