#pragma once

#include "plotter/parameters.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <span>
#include <vector>

class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace plotter {

class ParameterSlider;

// «Параметры» (frmParams): for each parameter of the plot a row with its name, a slider
// (sld and the name in lower case) and a number box (spn and the name), and the ends of its range
// (txtLow and txtHigh and the name), which Enter in either box applies. Moving the slider or
// changing the number tells the plot window at once.
class ParamsWindow : public QWidget {
    Q_OBJECT

public:
    using ValueChanged = std::function<void(std::size_t parameter, double value)>;

    explicit ParamsWindow(ValueChanged changed, QWidget *parent = nullptr);

    // The rows of these parameters, at their values; a name that already has a row keeps its
    // range.
    void showParameters(std::span<const Parameter> parameters);

private:
    struct Row {
        QString name;
        QLabel *label = nullptr;
        ParameterSlider *slider = nullptr;
        QDoubleSpinBox *number = nullptr;
        QLineEdit *low = nullptr;
        QLineEdit *high = nullptr;
        QLabel *from = nullptr;
        QLabel *to = nullptr;
    };

    void addRow(const Parameter &parameter, ParameterRange range);
    void applyRange(std::size_t row);
    void setRange(Row &row, ParameterRange range, double value);
    void sliderMoved(std::size_t row);
    void numberChanged(std::size_t row, double value);

    ValueChanged m_changed;
    QGridLayout *m_rows = nullptr;
    QLabel *m_none = nullptr;
    std::vector<Row> m_shown;
};

} // namespace plotter
