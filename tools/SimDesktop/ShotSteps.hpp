#pragma once

#include <filesystem>
#include <iostream>

#include <QCoreApplication>
#include <QImage>

#include "Runtime/VirtualLoop.hpp"

// The steps every picture of the screenshot tool takes: the app settles, then the picture is written, saying so.
namespace shots {

inline bool save(const QImage& image, const std::filesystem::path& file) {
    const bool saved = !image.isNull() && image.save(QString::fromStdString(file.string()), "PNG");
    std::cout << (saved ? "wrote " : "could not write ") << file.string() << "\n";
    return saved;
}

// A moment of the app's clock, then what Qt has pending.
inline void settle(rt::VirtualLoop& loop) {
    loop.advance(rt::milliseconds(50));
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

}  // namespace shots
