#pragma once

#include <QString>
#include <QWidget>

#include <vector>

class QLabel;
class QTableWidget;

namespace plotter {

// «Особые точки» (frmPoints): the points of interest of the plot in a table grdPoints (graph,
// kind, x, y), which the plot window fills each time it draws; «Копировать» and Ctrl+C put the
// whole list on the clipboard as tab-separated text, 15 significant digits with the regional
// decimal separator, for a spreadsheet.
class PointsWindow : public QWidget {
public:
    struct Row {
        QString graph; // «y=sin(x)», or both graphs of an intersection
        QString kind;
        double x, y;
    };

    explicit PointsWindow(QWidget *parent = nullptr);

    // The rows of the last plot; cutShort says that the time ran out before all were found.
    void showPoints(std::vector<Row> rows, bool cutShort);
    // The list as it goes onto the clipboard: a line of headings, then a line for each point.
    QString listText() const;
    void copyList() const;

private:
    QTableWidget *m_table;
    QLabel *m_note;
    std::vector<Row> m_rows;
};

} // namespace plotter
