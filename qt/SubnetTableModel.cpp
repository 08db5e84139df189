/*
 * Adapts a TListView to Qt's flat table model, reading row and column counts, cell texts and
 * header captions from the list on every request. Only the first column is editable, and edits go
 * back through EditCaption. The list's OnRowsReplaced callback is bound to a full model reset, so
 * attached views query everything again after the list replaces its rows.
 */
#include "SubnetTableModel.h"

#include "ListView.h"

SubnetTableModel::SubnetTableModel(TListView& list, QObject* parent)
    : QAbstractTableModel(parent), list_(list) {
    list_.OnRowsReplaced = [this] {
        // An empty begin/end pair is enough: the rows live in the list, so the reset only makes
        // views drop what they cached and ask again.
        beginResetModel();
        endResetModel();
    };
}

int SubnetTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a query for child rows, and a flat table has none, so only the
    // invisible root reports the list's rows.
    return parent.isValid() ? 0 : static_cast<int>(list_.RowCount());
}

int SubnetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(list_.Columns.size());
}

QVariant SubnetTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // The row's cells are fetched from the list again on each call, and the index's column picks
    // the cell.
    const auto row = list_.Row(static_cast<std::uint64_t>(index.row()));
    return QString::fromStdString(row.at(static_cast<std::size_t>(index.column())));
}

QVariant SubnetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    return QString::fromStdString(list_.Columns[static_cast<std::size_t>(section)].Caption);
}

Qt::ItemFlags SubnetTableModel::flags(const QModelIndex& index) const {
    auto flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == 0)
        flags |= Qt::ItemIsEditable; // the caption is edited in place
    return flags;
}

bool SubnetTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != 0 || role != Qt::EditRole)
        return false;
    list_.EditCaption(static_cast<std::uint64_t>(index.row()), value.toString().toStdString());
    // Signalling just this one cell is enough for views to repaint it.
    emit dataChanged(index, index);
    return true;
}
