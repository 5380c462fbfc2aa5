/*
 * Serves a value table to a Qt view, wording each cell at the moment the view asks for it.
 * setTable swaps the whole table, and the other methods only read it. Column 0 is x, so a
 * formula's column is one higher than its index in the stored table.
 */
#include "plotter/valuetablemodel.h"

#include "texts/engineerror.h"

#include <QLocale>

namespace plotter {

namespace {

constexpr int MostTitleCharacters = 40;

std::string regionalSeparator()
{
    return QString(QLocale().decimalPoint()).toStdString();
}

} // namespace

ValueTableModel::ValueTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ValueTableModel::setTable(ValueTable table)
{
    // Both the rows and the columns may change, so the swap happens inside a reset, which makes
    // views drop the indexes they hold into the old table.
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

int ValueTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children, so Qt expects 0 here
    // and in columnCount.
    return parent.isValid() ? 0 : int(m_table.abscissae.size());
}

int ValueTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_table.columns.size() + 1);
}

QString ValueTableModel::failureText(int row, int column) const
{
    // x always has a value, and leaving here keeps the index below from going under 0.
    if (column < 1)
        return {};
    const ValueColumn &values = m_table.columns[std::size_t(column - 1)];
    const TableCell &cell = values.cells[std::size_t(row)];
    if (cell.failure == TableCell::Number)
        return {};
    // Both negative marks must be dealt with before failure is used as an index into the column's
    // list.
    if (cell.failure == TableCell::NotComputed)
        return QStringLiteral("Не вычислено: истекло отведённое время.");
    return QString::fromStdString(texts::EngineErrorMessage(
        values.failures[std::size_t(cell.failure)], values.formula, regionalSeparator()));
}

QVariant ValueTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row(), column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(
            TableCellText(m_table, std::size_t(row), std::size_t(column), regionalSeparator()));
    case Qt::ToolTipRole: {
        const QString failure = failureText(row, column);
        return failure.isEmpty() ? QVariant() : QVariant(failure);
    }
    case Qt::AccessibleTextRole: {
        const QString failure = failureText(row, column);
        // With no text for this role, Qt's accessibility falls back to the displayed one.
        if (failure.isEmpty())
            return {};
        return QStringLiteral("нет значения: ") + failure;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ValueTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers are left to the base class, which numbers them from 1.
    if (orientation == Qt::Vertical || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString title = QString::fromStdString(TableHeaderText(m_table, std::size_t(section)));
    // A long formula's title is cut to keep its column narrow; the tooltip holds it whole.
    if (role == Qt::DisplayRole && title.size() > MostTitleCharacters)
        return title.left(MostTitleCharacters) + QChar(u'…');
    return title;
}

} // namespace plotter
