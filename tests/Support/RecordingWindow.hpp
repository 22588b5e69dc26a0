#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Window.hpp"

namespace testsupport {

// A window that writes what is done to it into a shared log ("key Settings", "centre Settings"), in order.
// Its states are set by the test; leaving full screen ends when the test calls finishLeavingFullScreen().
class RecordingWindow final : public platform::Window {
public:
    RecordingWindow(std::string title, std::vector<std::string>& log, bool visible = true)
        : visible(visible), title_(std::move(title)), log_(log) {}

    bool visible;
    bool takesKeyboard = true;
    bool key = false;
    bool main = false;
    bool fullScreen = false;
    bool zoomed = false;
    bool miniaturized = false;

    void finishLeavingFullScreen() {
        fullScreen = false;
        if (auto then = std::exchange(leftFullScreen_, nullptr)) then();
    }

    std::string title() const override { return title_; }
    bool isVisible() const override { return visible; }
    bool canBecomeKey() const override { return takesKeyboard; }
    void orderFrontRegardless() override { note("front"); }
    void makeKeyAndOrderFront() override {
        note("key");
        visible = key = true;
    }
    bool isKeyWindow() const override { return key; }
    bool isMainWindow() const override { return main; }
    bool isFullScreen() const override { return fullScreen; }
    void leaveFullScreen(std::function<void()> then) override {
        note("leave full screen");
        leftFullScreen_ = std::move(then);
    }
    void unzoom() override {
        note("unzoom");
        zoomed = false;
    }
    bool isMiniaturized() const override { return miniaturized; }
    void deminiaturize() override {
        note("deminiaturize");
        miniaturized = false;
    }
    void setContentSize(platform::Size size) override {
        note("size " + std::to_string(int(size.width)) + "x" + std::to_string(int(size.height)));
    }
    void center() override { note("centre"); }

private:
    void note(const std::string& what) { log_.push_back(what + " " + title_); }

    std::string title_;
    std::vector<std::string>& log_;
    std::function<void()> leftFullScreen_;
};

}  // namespace testsupport
