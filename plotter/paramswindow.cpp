#include "plotter/paramswindow.h"

#include "plotter/parameterslider.h"

#include "shell/messages.h"
#include "texts/numtext.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace plotter {

namespace {

std::string regionalSeparator()
{
    return QString(QLocale().decimalPoint()).toStdString();
}

QString regionalNumber(double value)
{
    return QString::fromStdString(texts::TextFromNumber(value, regionalSeparator()));
}

// The decimals that show a slider's step.
int decimalsOf(double step)
{
    return std::clamp(int(std::ceil(-std::log10(step) - 1e-9)), 1, 12);
}

} // namespace

ParamsWindow::ParamsWindow(ValueChanged changed, QWidget *parent)
    : QWidget(parent)
    , m_changed(std::move(changed))
{
    setObjectName(QStringLiteral("frmParams"));
    setWindowTitle(QStringLiteral("Параметры"));
    setAccessibleName(QStringLiteral("Параметры формул"));
    auto *layout = new QVBoxLayout(this);
    m_none = new QLabel(QStringLiteral("В формулах нет параметров."), this);
    layout->addWidget(m_none);
    m_rows = new QGridLayout;
    m_rows->setColumnStretch(1, 1);
    layout->addLayout(m_rows);
    layout->addStretch(1);
    setMinimumWidth(420);
}

void ParamsWindow::showParameters(std::span<const Parameter> parameters)
{
    std::vector<Row> kept = std::move(m_shown);
    m_shown.clear();
    const auto keptRange = [&](const std::string &name) {
        for (const Row &row : kept)
            if (SameName(row.name.toStdString(), name))
                return row.slider->parameterRange();
        return ParameterRange();
    };
    std::vector<ParameterRange> ranges;
    for (const Parameter &parameter : parameters)
        ranges.push_back(keptRange(parameter.name));
    for (Row &row : kept) {
        for (QWidget *widget : std::initializer_list<QWidget *> {
                 row.label, row.slider, row.number, row.from, row.low, row.to, row.high })
            delete widget;
    }
    for (std::size_t i = 0; i < parameters.size(); ++i)
        addRow(parameters[i], ranges[i]);
    m_none->setVisible(parameters.empty());
    adjustSize();
}

void ParamsWindow::addRow(const Parameter &parameter, ParameterRange range)
{
    const std::size_t index = m_shown.size();
    const QString name = QString::fromStdString(parameter.name);
    const QString lower = name.toLower();
    Row row;
    row.name = name;
    row.label = new QLabel(name + QStringLiteral(" ="), this);
    row.slider = new ParameterSlider(this);
    row.slider->setObjectName(QStringLiteral("sld") + lower);
    row.slider->setAccessibleName(QStringLiteral("Параметр ") + name);
    row.label->setBuddy(row.slider);
    row.number = new QDoubleSpinBox(this);
    row.number->setObjectName(QStringLiteral("spn") + lower);
    row.number->setAccessibleName(QStringLiteral("Значение параметра ") + name);
    row.number->setKeyboardTracking(false);
    row.from = new QLabel(QStringLiteral("от"), this);
    row.low = new QLineEdit(this);
    row.low->setObjectName(QStringLiteral("txtLow") + lower);
    row.low->setAccessibleName(QStringLiteral("Начало диапазона параметра ") + name);
    row.from->setBuddy(row.low);
    row.to = new QLabel(QStringLiteral("до"), this);
    row.high = new QLineEdit(this);
    row.high->setObjectName(QStringLiteral("txtHigh") + lower);
    row.high->setAccessibleName(QStringLiteral("Конец диапазона параметра ") + name);
    row.to->setBuddy(row.high);
    for (QLineEdit *end : { row.low, row.high }) {
        end->setAccessibleDescription(QStringLiteral("Enter меняет диапазон ползунка"));
        end->setMaximumWidth(70);
        connect(end, &QLineEdit::returnPressed, this, [this, index] { applyRange(index); });
    }

    const int line = int(index);
    m_rows->addWidget(row.label, line, 0);
    m_rows->addWidget(row.slider, line, 1);
    m_rows->addWidget(row.number, line, 2);
    m_rows->addWidget(row.from, line, 3);
    m_rows->addWidget(row.low, line, 4);
    m_rows->addWidget(row.to, line, 5);
    m_rows->addWidget(row.high, line, 6);
    setRange(row, range, parameter.value);
    connect(row.slider, &QSlider::valueChanged, this, [this, index] { sliderMoved(index); });
    connect(row.number, &QDoubleSpinBox::valueChanged, this,
        [this, index](double value) { numberChanged(index, value); });
    m_shown.push_back(row);
}

void ParamsWindow::setRange(Row &row, ParameterRange range, double value)
{
    row.slider->setParameterRange(range);
    row.low->setText(regionalNumber(range.low));
    row.high->setText(regionalNumber(range.high));
    row.slider->setAccessibleDescription(
        QStringLiteral("от %1 до %2").arg(regionalNumber(range.low), regionalNumber(range.high)));
    const QSignalBlocker quietSlider(row.slider);
    const QSignalBlocker quietNumber(row.number);
    row.number->setDecimals(decimalsOf(row.slider->step()));
    row.number->setRange(range.low, range.high);
    row.number->setSingleStep(row.slider->step());
    row.number->setValue(std::clamp(value, range.low, range.high));
    row.slider->setParameterValue(row.number->value());
}

void ParamsWindow::applyRange(std::size_t index)
{
    Row &row = m_shown[index];
    const script::Result<ParameterRange, std::string> read
        = ReadParameterRange(row.name.toStdString(), row.low->text().toStdString(),
            row.high->text().toStdString(), regionalSeparator());
    if (!read.ok()) {
        shell::ShowMessage(this, QMessageBox::Warning, QString::fromStdString(read.error()));
        return;
    }
    const double before = row.number->value();
    setRange(row, read.value(), before);
    if (row.number->value() != before)
        m_changed(index, row.number->value());
}

void ParamsWindow::sliderMoved(std::size_t index)
{
    Row &row = m_shown[index];
    {
        const QSignalBlocker quiet(row.number);
        row.number->setValue(row.slider->parameterValue());
    }
    m_changed(index, row.number->value());
}

void ParamsWindow::numberChanged(std::size_t index, double value)
{
    Row &row = m_shown[index];
    {
        const QSignalBlocker quiet(row.slider);
        row.slider->setParameterValue(value);
    }
    m_changed(index, value);
}

} // namespace plotter
