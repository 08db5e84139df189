#pragma once

#include <QObject>
#include <QPointer>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>

#include "PlatformServices.h"

class QProgressDialog;
class QWidget;

// Runs an operation on a worker thread while the window's event loop goes
// on: the window stays painted, takes no input (so the operation may read
// what it shows), shows a busy cursor, and shows a cancellable progress
// dialog when the operation takes a while. Closing the window meanwhile
// cancels the operation, and the window closes once it has stopped.
class LongOperation : public QObject {
    Q_OBJECT

public:
    LongOperation(QWidget* window, QString text, std::uint64_t total, bool showAtOnce, int delayMs);
    ~LongOperation() override;

    // Returns what the operation returned; rethrows its failure.
    bool Run(const std::function<bool(IProgressReport&)>& operation);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Report;

    void ShowProgress();

    QPointer<QWidget> window_;
    QString text_;
    std::uint64_t total_;
    bool showAtOnce_;
    int delayMs_;
    std::atomic<bool> cancelled_{false};
    std::atomic<std::uint64_t> done_{0};
    std::atomic<bool> finished_{false};
    bool closeRequested_ = false;
    QProgressDialog* dialog_ = nullptr;
};
