#pragma once

#include <filesystem>

// The problem-report window's six screens (writing, sending, sent, emailed, saved, failed) in light and dark:
// "report-writing-light.png" and so on, on a simulated Mac in `home`. False when a picture could not be written.
bool writeReportScreens(const std::filesystem::path& folder, const std::filesystem::path& home);
