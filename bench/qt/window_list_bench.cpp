// The window's subnet list at its largest, on the offscreen platform: the
// time to fill 16777216 rows into the shown window (the click, then the
// repaint), the resident memory that adds and what a refill with 10 rows
// gives back, and the time to jump to the last row and show it.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "RecordingServices.h"
#include "SubnetListView.h"
#include "Unit1.h"
#include "ZelvanWindow.h"

namespace {

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double Milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TRecordingServices services;
    TfrmZelvan form(services);
    ZelvanWindow window(form);
    window.show();
    QApplication::processEvents();
    SubnetListView* list = window.ListView();
    auto* showRows = window.findChild<QPushButton*>(QStringLiteral("Button8"));
    list->repaint();
    const double before = ResidentMegabytes();

    form.Edit5.SetText("32");
    form.edtSubCount.SetText("16777216");
    QElapsedTimer fill;
    fill.start();
    QTest::mouseClick(showRows, Qt::LeftButton);
    list->repaint();
    const double fillMs = Milliseconds(fill);
    const double filled = ResidentMegabytes();

    list->setFocus();
    QElapsedTimer jump;
    jump.start();
    QTest::keyClick(list, Qt::Key_End);
    list->repaint();
    const double jumpMs = Milliseconds(jump);
    const bool lastShown = list->PaintedRows().second == 16777216U;

    form.edtSubCount.SetText("10");
    QTest::mouseClick(showRows, Qt::LeftButton);
    list->repaint();
    const double refilled = ResidentMegabytes();

    std::printf("fill of 16777216 rows: %.2f ms (target under 20)\n", fillMs);
    std::printf("resident memory: %.1f MB before, %.1f MB filled (+%.2f MB, target under 5), "
                "%.1f MB after a refill with 10 rows\n",
                before, filled, filled - before, refilled);
    std::printf("jump to the last row: %.2f ms (target under 20), last row shown: %s\n", jumpMs,
                lastShown ? "yes" : "no");
    return lastShown ? 0 : 1;
}
