#pragma once

// The Mac both search benchmarks search: 200 or 500 items (every other one titled, a third shown), aliases
// stored for every fifth.
#include <string>
#include <vector>

#include "Support/TemporaryFolder.hpp"
#include "ZorvelUI/Support/SimulatedModel.hpp"

namespace searchbench {

inline std::vector<zorvel::MenuBarItem> items(int count) {
    std::vector<zorvel::MenuBarItem> list;
    for (int i = 0; i < count; ++i) {
        auto item = testsupport::barItem("com.vendor" + std::to_string(i % 37) + ".app" + std::to_string(i),
                                         i % 3 ? zorvel::Section::hidden : zorvel::Section::shown, i * 24.0);
        item.id.ordinal = i;
        if (i % 2) item.id.title = "Status Helper Number " + std::to_string(i);
        list.push_back(item);
    }
    return list;
}

struct Mac {
    rt::VirtualLoop loop;
    testsupport::TemporaryFolder folder;
    testsupport::SimulatedModel mac{loop, folder.path()};

    explicit Mac(int count) {
        mac.engine->publish(items(count));
        mac.start();
        for (int i = 0; i < count; i += 5) mac.model().setAlias("alias" + std::to_string(i), mac.model().items()[i]);
    }
    zorvel::AppModel& model() { return mac.model(); }
};

}  // namespace searchbench
