#pragma once

#include "plotter/valuetable.h"

#include <QAbstractTableModel>

namespace plotter {

// The table of values as grdValues shows it: a column for x and one for each formula, the texts
// written when a cell is shown, in the regional decimal separator of that moment. A cell without
// a value shows «—», with the engine's message as its tooltip and in what a screen reader says.
class ValueTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ValueTableModel(QObject *parent = nullptr);

    void setTable(ValueTable table);
    const ValueTable &table() const { return m_table; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Why the cell has no value: the engine's message, or that the time ran out; empty for a
    // cell that has one.
    QString failureText(int row, int column) const;

private:
    ValueTable m_table;
};

} // namespace plotter
