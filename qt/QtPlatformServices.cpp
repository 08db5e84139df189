#include "QtPlatformServices.h"

#include <QMessageBox>
#include <QProgressDialog>

#include "OpenTextEditor.h"

QString ToDisplayText(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

namespace {

QMessageBox::Icon ToQtIcon(TMessageIcon icon) {
    switch (icon) {
    case TMessageIcon::Error:
        return QMessageBox::Critical;
    case TMessageIcon::Warning:
        return QMessageBox::Warning;
    case TMessageIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::Critical;
}

// Shows a cancellable progress dialog, but only once the work has taken
// about a second: quick exports flash nothing on the screen.
class QtProgressReport : public IProgressReport {
public:
    QtProgressReport(const QString& text, std::uint64_t total, QWidget* parent)
        : dialog_(text, QStringLiteral("取消"), 0, 1000, parent), total_(total) {
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(1000);
        dialog_.setAutoClose(false);
        dialog_.setValue(0);
    }

    bool Advance(std::uint64_t done) override {
        const auto permille = total_ == 0 ? 1000 : static_cast<int>(done * 1000 / total_);
        dialog_.setValue(permille);
        return !dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
    std::uint64_t total_;
};

} // namespace

void QtPlatformServices::MessageBox(const std::string& text, const std::string& title,
                                    TMessageIcon icon) {
    QMessageBox box(ToQtIcon(icon), QString::fromStdString(title), ToDisplayText(text),
                    QMessageBox::Ok, parent_);
    box.exec();
}

void QtPlatformServices::OpenInTextEditor(const std::string& path) {
    OpenTextEditor(path, parent_);
}

std::unique_ptr<IProgressReport> QtPlatformServices::BeginProgress(const std::string& text,
                                                                   std::uint64_t total) {
    return std::make_unique<QtProgressReport>(QString::fromStdString(text), total, parent_);
}
