#include "ZorvelUI/Settings/StoreProblemsPresenter.hpp"

#include <algorithm>

#include "ZorvelUI/Settings/QtValues.hpp"

namespace zorvel {

using qtvalues::text;

StoreProblemsPresenter::StoreProblemsPresenter(std::shared_ptr<AppModel> model, LocalCalendar calendar)
    : model_(std::move(model)), calendar_(std::move(calendar)) {
    connect(model_.get(), &AppModel::unsavedFilesChanged, this, &StoreProblemsPresenter::changed);
    connect(model_.get(), &AppModel::recoveredFilesChanged, this, &StoreProblemsPresenter::changed);
}

QString StoreProblemsPresenter::unsaved() const {
    const auto& files = model_->unsavedFiles();
    if (files.empty()) return {};
    const auto earliest = std::ranges::min(files | std::views::values);
    return text("The disk may be full, or Zorvel's folder isn't writable. Changes since " +
                calendar_.format(earliest, "jm") + " aren't saved.");
}

QString StoreProblemsPresenter::dataFolder() const { return text(model_->dataFolder().string()); }

QVariantList StoreProblemsPresenter::recovered() const {
    QVariantList banners;
    for (const auto& file : model_->recoveredFiles())
        banners << QVariantMap{{"title", text("Zorvel couldn't read " + file.fileName + ", so it started fresh")},
                               {"aside", text(file.aside.string())}};
    return banners;
}

void StoreProblemsPresenter::dismiss() { model_->dismissRecoveredFiles(); }

}  // namespace zorvel
