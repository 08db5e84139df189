/*
 * Draws a virtual list by hand on a scroll area: the vertical scroll bar's value is the first
 * visible row, one step per row, and paintEvent asks the form's list only for the rows in sight,
 * one at a time into the reused rowView_. A QHeaderView over a model with no rows only shows and
 * sizes the columns; cells are placed from its section positions, and the horizontal scroll bar
 * shifts it through setOffset. Keys and clicks move current_, and the first column's caption is
 * edited in a QLineEdit laid over the row, which FinishEditing either writes back with EditCaption
 * or drops.
 */
#include "SubnetListView.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

SubnetListView::SubnetListView(TListView& list, QWidget* parent)
    : QAbstractScrollArea(parent), list_(list),
      headerModel_(0, static_cast<int>(list.Columns.size())),
      header_(new QHeaderView(Qt::Horizontal, this)) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("子网列表"));
    setAccessibleDescription(
        QStringLiteral("网络地址、开始地址、结束地址和广播地址；按 F2 编辑网络地址"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);

    QStringList captions;
    for (const TListColumn& column : list_.Columns)
        captions << QString::fromStdString(column.Caption);
    headerModel_.setHorizontalHeaderLabels(captions);
    header_->setModel(&headerModel_);
    header_->setSectionsClickable(false);
    header_->setStretchLastSection(false);
    header_->setFocusPolicy(Qt::NoFocus);
    for (std::size_t column = 0; column < list_.Columns.size(); ++column)
        header_->resizeSection(static_cast<int>(column), list_.Columns[column].Width);
    // Resizing a column changes the header's total length, so the horizontal range and the drawn
    // cells must follow.
    connect(header_, &QHeaderView::sectionResized, this, [this] {
        UpdateScrollBars();
        viewport()->update();
    });

    // A press on the row that is already current starts this timer; a double click within the
    // interval stops it, so only a slow second click reaches EditCurrentCaption.
    slowClick_.setSingleShot(true);
    slowClick_.setInterval(QApplication::doubleClickInterval());
    connect(&slowClick_, &QTimer::timeout, this, &SubnetListView::EditCurrentCaption);

    // Each time the form replaces the rows, any edit is dropped and the current row and scroll
    // position are reset; it is also called once here for the first rows.
    list_.OnRowsReplaced = [this] { RowsReplaced(); };
    RowsReplaced();
}

int SubnetListView::RowHeight() const {
    return fontMetrics().height() + 4;
}

int SubnetListView::FullyVisibleRows() const {
    // At least 1, so paging and scrolling move by at least a row even when the viewport is shorter
    // than a row; for example, a height of 50 with rows 20 high gives 2.
    return std::max(1, viewport()->height() / RowHeight());
}

std::uint64_t SubnetListView::FirstVisibleRow() const {
    return static_cast<std::uint64_t>(verticalScrollBar()->value());
}

void SubnetListView::RowsReplaced() {
    // Drops an open edit without writing it back, before the rows it was made for are gone.
    FinishEditing(false);
    slowClick_.stop();
    current_.reset();
    verticalScrollBar()->setValue(0);
    UpdateScrollBars();
    viewport()->update();
}

void SubnetListView::UpdateScrollBars() {
    // One scroll step is one row: the range stays small for any row count
    // (the list never holds more than 16777216 rows).
    const auto rows = static_cast<std::int64_t>(list_.RowCount());
    const int page = FullyVisibleRows();
    // For example, 100 rows with 20 fully visible give the range 0..80, so the last page shows
    // rows 80..99 whole; fewer rows than a page give 0..0.
    verticalScrollBar()->setRange(0, static_cast<int>(std::max<std::int64_t>(0, rows - page)));
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setSingleStep(1);
    // Scrolls over the part of the header that is wider than the viewport; the step of 20 is in
    // pixels.
    horizontalScrollBar()->setRange(0, std::max(0, header_->length() - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(20);
}

void SubnetListView::LayOutHeader() {
    const int height = header_->sizeHint().height();
    // The top margin leaves a strip above the viewport, and the header is placed in it, matching
    // the viewport's left edge and width.
    setViewportMargins(0, height, 0, 0);
    const QRect area = viewport()->geometry();
    header_->setGeometry(area.left(), area.top() - height, area.width(), height);
}

void SubnetListView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    LayOutHeader();
    UpdateScrollBars();
}

void SubnetListView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        LayOutHeader();
        UpdateScrollBars();
    }
}

void SubnetListView::scrollContentsBy(int, int) {
    // Both scroll bars land here: the header follows the horizontal one, and an open editor is
    // closed, keeping its text, because it would no longer sit over its row.
    header_->setOffset(horizontalScrollBar()->value());
    if (editor_)
        FinishEditing(true);
    viewport()->update();
}

std::optional<std::uint64_t> SubnetListView::RowAt(int y) const {
    if (y < 0)
        return std::nullopt;
    // For example, first row 10, row height 20 and y 45 give row 12; a row past the end gives
    // none.
    const std::uint64_t row = FirstVisibleRow() + static_cast<std::uint64_t>(y / RowHeight());
    if (row >= list_.RowCount())
        return std::nullopt;
    return row;
}

void SubnetListView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int rowHeight = RowHeight();
    const int offset = horizontalScrollBar()->value();
    const int width = header_->length() - offset;
    const std::uint64_t first = FirstVisibleRow();
    const std::uint64_t last = std::min(
        list_.RowCount(), first + static_cast<std::uint64_t>(viewport()->height() / rowHeight + 1));
    // The highlight keeps its active colours while focus is in the caption editor.
    const bool active = hasFocus() || (editor_ && editor_->hasFocus());
    paintedRows_ = {first, last};

    for (std::uint64_t row = first; row < last; ++row) {
        const int top = static_cast<int>(row - first) * rowHeight;
        const bool current = current_ == row;
        if (current)
            painter.fillRect(QRect(-offset, top, header_->length(), rowHeight),
                             palette().brush(active ? QPalette::Active : QPalette::Inactive,
                                             QPalette::Highlight));
        painter.setPen(palette().color(active ? QPalette::Active : QPalette::Inactive,
                                       current ? QPalette::HighlightedText : QPalette::Text));
        // Fills the reused rowView_ with this row's texts; Texts is read by column number.
        list_.Row(row, rowView_);
        for (int column = 0; column < header_->count(); ++column) {
            const QRect cell(header_->sectionViewportPosition(column) + 2, top,
                             header_->sectionSize(column) - 4, rowHeight);
            const QString text = ToQString(rowView_.Texts[static_cast<std::size_t>(column)]);
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                             painter.fontMetrics().elidedText(text, Qt::ElideRight, cell.width()));
        }
    }

    // Grid lines one device pixel wide at any scale factor (a cosmetic pen).
    QPen grid(palette().color(QPalette::Mid));
    grid.setCosmetic(true);
    grid.setWidth(0);
    painter.setPen(grid);
    // The vertical lines end at the last drawn row, not at the bottom of the viewport.
    const int bottom = static_cast<int>(last - first) * rowHeight;
    for (int row = 1; row <= static_cast<int>(last - first); ++row)
        painter.drawLine(0, row * rowHeight - 1, width - 1, row * rowHeight - 1);
    for (int column = 0; column < header_->count(); ++column) {
        const int x = header_->sectionViewportPosition(column) + header_->sectionSize(column) - 1;
        painter.drawLine(x, 0, x, bottom - 1);
    }
}

void SubnetListView::SetCurrentRow(std::uint64_t row) {
    if (list_.RowCount() == 0)
        return;
    // Clamps to the last row, so Down, PageDown or a large row past the end lands there.
    row = std::min(row, list_.RowCount() - 1);
    current_ = row;
    const std::uint64_t first = FirstVisibleRow();
    const auto page = static_cast<std::uint64_t>(FullyVisibleRows());
    // Scrolls as little as possible: a row above comes to the top, and a row below comes to the
    // bottom of the fully visible rows; for example, page 5, first 3 and row 12 set the first row
    // to 8.
    if (row < first)
        verticalScrollBar()->setValue(static_cast<int>(row));
    else if (row >= first + page)
        verticalScrollBar()->setValue(static_cast<int>(row - page + 1));
    viewport()->update();
}

void SubnetListView::keyPressEvent(QKeyEvent* event) {
    const std::uint64_t rows = list_.RowCount();
    // With no rows, every key is left to the scroll area.
    if (rows == 0)
        return QAbstractScrollArea::keyPressEvent(event);
    const std::uint64_t current = current_.value_or(0);
    const auto page = static_cast<std::uint64_t>(FullyVisibleRows());
    switch (event->key()) {
    case Qt::Key_Up:
        // Up and Down with no current row select row 0; PageUp and PageDown then count from row 0.
        SetCurrentRow(current_ ? (current > 0 ? current - 1 : 0) : 0);
        break;
    case Qt::Key_Down:
        SetCurrentRow(current_ ? current + 1 : 0);
        break;
    case Qt::Key_PageUp:
        SetCurrentRow(current > page ? current - page : 0);
        break;
    case Qt::Key_PageDown:
        SetCurrentRow(current + page);
        break;
    case Qt::Key_Home:
        SetCurrentRow(0);
        break;
    case Qt::Key_End:
        SetCurrentRow(rows - 1);
        break;
    case Qt::Key_F2:
        EditCurrentCaption();
        break;
    default:
        return QAbstractScrollArea::keyPressEvent(event);
    }
    event->accept();
}

void SubnetListView::mousePressEvent(QMouseEvent* event) {
    // Any press takes focus, even below the rows or with another button; only a left press on a
    // row changes the current row or starts a slow-click edit.
    setFocus(Qt::MouseFocusReason);
    const auto row = RowAt(event->position().toPoint().y());
    if (!row || event->button() != Qt::LeftButton)
        return;
    if (current_ == row)
        slowClick_.start(); // edits unless this turns out to be a double click
    else
        SetCurrentRow(*row);
}

void SubnetListView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Cancels a slow-click edit that the first press may have started; the double click edits at
    // once instead.
    slowClick_.stop();
    const auto row = RowAt(event->position().toPoint().y());
    if (!row)
        return;
    SetCurrentRow(*row);
    EditCurrentCaption();
}

void SubnetListView::EditCurrentCaption() {
    // Does nothing without a current row, or while an edit is already open.
    if (!current_ || editor_)
        return;
    // FinishEditing writes back to this row.
    editedRow_ = *current_;
    list_.Row(editedRow_, rowView_);
    editor_ = new QLineEdit(ToQString(rowView_.Texts[0]), viewport());
    editor_->setAccessibleName(QStringLiteral("网络地址"));
    const int top = static_cast<int>(editedRow_ - FirstVisibleRow()) * RowHeight();
    // The editor is at least a row tall; when it needs more height it is centred on the row, for
    // example 24 over a row of 20 starts 2 pixels above it.
    const int height = std::max(RowHeight(), editor_->sizeHint().height());
    editor_->setGeometry(header_->sectionViewportPosition(0), top - (height - RowHeight()) / 2,
                         header_->sectionSize(0), height);
    editor_->installEventFilter(this);
    connect(editor_, &QLineEdit::editingFinished, this, [this] { FinishEditing(true); });
    editor_->selectAll();
    editor_->show();
    editor_->setFocus();
}

void SubnetListView::FinishEditing(bool keep) {
    if (!editor_)
        return;
    QLineEdit* editor = editor_;
    editor_ = nullptr; // before anything that could finish it again
    // The text is written only when kept and while the row still exists.
    if (keep && editedRow_ < list_.RowCount())
        list_.EditCaption(editedRow_, editor->text().toStdString());
    editor->removeEventFilter(this);
    // Hiding the focused editor can make it emit editingFinished, which re-enters FinishEditing
    // and returns at once because editor_ is already null.
    editor->hide();
    // Deleted later, because this can run from inside the editor's own editingFinished signal or
    // key event.
    editor->deleteLater();
    setFocus();
    viewport()->update();
}

// Escape in the caption editor gives up the edit.
bool SubnetListView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Returning true consumes the Escape so it goes no further.
        FinishEditing(false);
        return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}
