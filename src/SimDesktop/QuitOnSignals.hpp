#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace simdesktop {

// Ctrl-C in the terminal, or a plain kill, quits the program as its Quit command does, so the stores are
// written before it leaves. The handler only writes a byte; the Qt event loop does the quitting.
class QuitOnSignals final : public QObject {
public:
    QuitOnSignals();
    ~QuitOnSignals() override;
    QuitOnSignals(const QuitOnSignals&) = delete;
    QuitOnSignals& operator=(const QuitOnSignals&) = delete;

private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace simdesktop
