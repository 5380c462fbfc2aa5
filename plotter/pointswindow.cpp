/*
 * Shows rows handed in ready-made in a read-only table of four columns and puts the same rows on
 * the clipboard as text. showPoints stores the rows first, then rewrites the cells and the note
 * from them. listText reads the stored rows rather than the cells, so a copy holds the whole list
 * whatever is selected. The button and the key both end in copyList.
 */
#include "plotter/pointswindow.h"

#include "plotter/regionalnumber.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace plotter {

namespace {

// Only position ties a heading to its column: the order must match the cells in showPoints and the
// fields in listText. The length of the array sets the table's column count.
const char *const Headings[] = { "График", "Вид", "x", "y" };

// The digits a double needs to come back whole, as the spreadsheet and the table get them.
constexpr int Digits = 15;

QString regionalNumber(double value)
{
    return RegionalNumber(value, 'g', Digits);
}

// «Найдено точек: 3», and why the list may be short.
QString noteOf(std::size_t count, bool cutShort)
{
    QString note = QStringLiteral("Найдено точек: %1").arg(count);
    if (cutShort)
        note += QStringLiteral("; поиск прерван: истекло отведённое время");
    return note;
}

} // namespace

PointsWindow::PointsWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPoints"));
    setWindowTitle(QStringLiteral("Особые точки"));
    m_table = new QTableWidget(0, int(std::size(Headings)), this);
    m_table->setObjectName(QStringLiteral("grdPoints"));
    m_table->setAccessibleName(QStringLiteral("Особые точки"));
    m_table->setAccessibleDescription(
        QStringLiteral("Нули, максимумы, минимумы и пересечения графиков в видимой части; Ctrl+C "
                       "копирует список"));
    QStringList headings;
    for (const char *heading : Headings)
        headings.append(QString::fromUtf8(heading));
    m_table->setHorizontalHeaderLabels(headings);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the copy button instead of stepping from cell to cell; the arrow
    // keys still move within it.
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("lblPointsNote"));
    m_note->setText(noteOf(0, false));

    auto *copy = new QPushButton(QStringLiteral("&Копировать"), this);
    copy->setObjectName(QStringLiteral("cmdCopyPoints"));
    copy->setAccessibleDescription(QStringLiteral("Копирует список точек в буфер обмена"));
    connect(copy, &QPushButton::clicked, this, &PointsWindow::copyList);
    auto *copyKey = new QAction(m_table);
    copyKey->setShortcut(QKeySequence::Copy);
    // The key acts only while the table itself has the focus, so Ctrl+C keeps its usual meaning in
    // other widgets.
    copyKey->setShortcutContext(Qt::WidgetShortcut);
    connect(copyKey, &QAction::triggered, this, &PointsWindow::copyList);
    m_table->addAction(copyKey);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_note, 1);
    bottom->addWidget(copy);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(bottom);
    setTabOrder(m_table, copy);
    resize(520, 280);
}

void PointsWindow::showPoints(std::vector<Row> rows, bool cutShort)
{
    m_rows = std::move(rows);
    // Read before the row count changes, since removing rows can move the current cell. With row 4
    // current and three new rows, the place becomes row 2; a current row of -1 means there was
    // none to restore.
    const int current = m_table->currentRow(), column = m_table->currentColumn();
    m_table->setRowCount(int(m_rows.size()));
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const Row &row = m_rows[std::size_t(i)];
        const QString cells[]
            = { row.graph, row.kind, regionalNumber(row.x), regionalNumber(row.y) };
        for (int c = 0; c < int(std::size(cells)); ++c) {
            // Items from an earlier fill are reused, and only cells that never had one get a new
            // item, which setItem hands over to the table to own.
            QTableWidgetItem *item = m_table->item(i, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
                m_table->setItem(i, c, item);
            }
            item->setText(cells[c]);
            // Columns 2 and 3 hold x and y.
            if (c >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // The keyboard's place in the table stays where it was, as far as the rows reach.
    if (current >= 0 && !m_rows.empty())
        m_table->setCurrentCell(std::min(current, int(m_rows.size()) - 1), std::max(0, column));
    m_note->setText(noteOf(m_rows.size(), cutShort));
}

QString PointsWindow::listText() const
{
    QStringList lines;
    QStringList headings;
    for (const char *heading : Headings)
        headings.append(QString::fromUtf8(heading));
    lines.append(headings.join(QLatin1Char('\t')));
    for (const Row &row : m_rows)
        lines.append(
            QStringList { row.graph, row.kind, regionalNumber(row.x), regionalNumber(row.y) }.join(
                QLatin1Char('\t')));
    // The last line ends in a line feed too, and an empty list gives the line of headings alone.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void PointsWindow::copyList() const
{
    QGuiApplication::clipboard()->setText(listText());
}

} // namespace plotter
