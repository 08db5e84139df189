#pragma once

#include <QAbstractTableModel>

class TListView;

// Presents the form's subnet list to a Qt view. Rows are produced only when
// the view asks for them, so a list of millions of rows costs nothing until
// it is scrolled to.
class SubnetTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    SubnetTableModel(TListView& list, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    TListView& list_;
};
