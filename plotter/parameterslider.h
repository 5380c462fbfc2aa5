#pragma once

#include "plotter/parameters.h"

#include <QSlider>

namespace plotter {

// A parameter's slider: its positions are the StepsPerRange steps of the parameter's range, and
// what a screen reader reads as its value (and may set) is the parameter's number at the
// position, «1,5», not the position itself.
class ParameterSlider : public QSlider {
    Q_OBJECT

public:
    explicit ParameterSlider(QWidget *parent = nullptr);

    void setParameterRange(const ParameterRange &range);
    const ParameterRange &parameterRange() const { return m_range; }
    double step() const { return (m_range.high - m_range.low) / StepsPerRange; }
    // The number at the slider's position, and the position nearest to a number.
    double parameterValue() const;
    void setParameterValue(double value);

private:
    ParameterRange m_range;
};

} // namespace plotter
