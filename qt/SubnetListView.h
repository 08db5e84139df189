#pragma once

#include <QAbstractScrollArea>
#include <QStandardItemModel>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <utility>

#include "ListView.h"

class QHeaderView;
class QLineEdit;

// The form's subnet list drawn as a report-style list: a header with the
// column captions, grid lines, one current row, and the caption (first
// column) edited in place with F2, a double click or a slow second click on
// the current row. Only the rows in sight are ever asked of the form's list,
// so a list of any length costs no memory and no time to fill or scroll.
class SubnetListView : public QAbstractScrollArea {
    Q_OBJECT

public:
    SubnetListView(TListView& list, QWidget* parent);

    std::optional<std::uint64_t> CurrentRow() const { return current_; }
    // Makes `row` current and scrolls it into sight.
    void SetCurrentRow(std::uint64_t row);
    std::uint64_t FirstVisibleRow() const;
    int RowHeight() const;
    QHeaderView* Header() const { return header_; }
    // The in-place editor while a caption is edited, else nullptr.
    QLineEdit* CaptionEditor() const { return editor_; }
    void EditCurrentCaption();
    // The rows drawn by the last paint, first and one past the last.
    std::pair<std::uint64_t, std::uint64_t> PaintedRows() const { return paintedRows_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RowsReplaced();
    void UpdateScrollBars();
    void LayOutHeader();
    int FullyVisibleRows() const;
    std::optional<std::uint64_t> RowAt(int y) const;
    void FinishEditing(bool keep);

    TListView& list_;
    QStandardItemModel headerModel_;
    QHeaderView* header_;
    std::optional<std::uint64_t> current_;
    QLineEdit* editor_ = nullptr;
    std::uint64_t editedRow_ = 0;
    QTimer slowClick_; // a second click on the current row edits once it proves not double
    TListView::TRowView rowView_;
    std::pair<std::uint64_t, std::uint64_t> paintedRows_{0, 0};
};
