#pragma once

#include <filesystem>
#include <iostream>

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include "Runtime/VirtualLoop.hpp"

// What the window pictures share: writing one and letting a window settle before it is taken.
namespace shots {

inline bool save(const QImage& image, const std::filesystem::path& file) {
    bool saved = image.save(QString::fromStdString(file.string()), "PNG");
    std::cout << (saved ? "wrote " : "could not write ") << file.string() << "\n";
    return saved;
}

inline void settle(rt::VirtualLoop& loop) {
    loop.advance(rt::milliseconds(50));
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

}  // namespace shots
