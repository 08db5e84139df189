/*
 * Runs an operation on a worker thread while the calling thread turns a local event loop, until
 * the worker queues the loop's quit. The worker reports progress through a Report, which stores
 * the count in done_ and reads cancelled_. A 50 ms timer turns done_ into the dialog's 0–1000
 * value, and a delay timer shows the dialog only if the worker has not finished. An
 * application-wide event filter swallows input to the window and turns its close into a cancel
 * followed by a queued close.
 */
#include "LongOperation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <thread>

class LongOperation::Report : public IProgressReport {
public:
    explicit Report(LongOperation& owner) : owner_(owner) {}
    // Called on the worker thread; returns false once the dialog's cancel button or the window's
    // close has set cancelled_, asking the operation to stop.
    bool Advance(std::uint64_t done) override {
        owner_.done_.store(done);
        return !owner_.cancelled_.load();
    }

private:
    LongOperation& owner_;
};

LongOperation::LongOperation(QWidget* window, QString text, std::uint64_t total, bool showAtOnce,
                             int delayMs)
    : window_(window), text_(std::move(text)), total_(total), showAtOnce_(showAtOnce),
      delayMs_(delayMs) {}

LongOperation::~LongOperation() {
    delete dialog_;
}

bool LongOperation::Run(const std::function<bool(IProgressReport&)>& operation) {
    bool result = false;
    std::exception_ptr failure;
    QEventLoop loop;

    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    std::thread worker([&] {
        Report report(*this);
        try {
            result = operation(report);
        } catch (...) {
            failure = std::current_exception();
        }
        finished_.store(true);
        // Queued so that quit runs on the loop's thread; if the worker ends before exec starts,
        // the event waits and ends the loop as soon as it runs.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });

    QTimer progress;
    connect(&progress, &QTimer::timeout, this, [this] {
        if (dialog_ && total_ > 0)
            dialog_->setValue(static_cast<int>(done_.load() * 1000 / total_));
    });
    progress.start(50);
    QTimer delay;
    delay.setSingleShot(true);
    connect(&delay, &QTimer::timeout, this, [this] {
        if (!finished_.load())
            ShowProgress();
    });
    if (showAtOnce_)
        ShowProgress();
    else
        delay.start(delayMs_);

    loop.exec();
    // Joined only after exec returns; quitting the loop is the worker's last step, so the locals
    // it captured by reference stay alive until it ends.
    worker.join();
    progress.stop();
    if (dialog_)
        dialog_->hide();
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
    // The close that the filter swallowed is repeated, now that the filter is removed, so the
    // window really closes.
    if (closeRequested_ && window_)
        QMetaObject::invokeMethod(window_, "close", Qt::QueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
    return result;
}

void LongOperation::ShowProgress() {
    if (dialog_)
        return;
    dialog_ = new QProgressDialog(text_, QStringLiteral("取消"), 0, 1000, window_);
    dialog_->setWindowTitle(text_);
    // Not modal: Qt would drop the window manager's close request for a
    // window that a modal dialog blocks, and closing must cancel. The event
    // filter keeps the window from taking input instead.
    dialog_->setWindowModality(Qt::NonModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    connect(dialog_, &QProgressDialog::canceled, this, [this] { cancelled_.store(true); });
    dialog_->setValue(0);
    dialog_->show();
}

// The window takes no input while the operation runs, except its close
// button, which cancels; the progress dialog works as usual.
bool LongOperation::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !window_ || widget->window() != window_)
        return false;
    switch (event->type()) {
    case QEvent::Close:
        if (widget == window_) {
            cancelled_.store(true);
            closeRequested_ = true;
            event->ignore();
            return true;
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}
