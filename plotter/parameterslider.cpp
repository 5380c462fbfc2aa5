#include "plotter/parameterslider.h"

#include "texts/numtext.h"

#include <QAccessibleWidget>
#include <QLocale>

#include <cmath>

namespace plotter {

namespace {

class AccessibleParameterSlider : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleParameterSlider(ParameterSlider *slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        return QString::fromStdString(texts::TextFromNumber(
            slider()->parameterValue(), QString(QLocale().decimalPoint()).toStdString()));
    }

    QVariant currentValue() const override { return slider()->parameterValue(); }
    void setCurrentValue(const QVariant &value) override
    {
        slider()->setParameterValue(value.toDouble());
    }
    QVariant maximumValue() const override { return slider()->parameterRange().high; }
    QVariant minimumValue() const override { return slider()->parameterRange().low; }
    QVariant minimumStepSize() const override { return slider()->step(); }

private:
    ParameterSlider *slider() const { return static_cast<ParameterSlider *>(widget()); }
};

QAccessibleInterface *accessibleParameterSlider(const QString &className, QObject *object)
{
    if (className == QLatin1String(ParameterSlider::staticMetaObject.className())
        && object->isWidgetType())
        return new AccessibleParameterSlider(static_cast<ParameterSlider *>(object));
    return nullptr;
}

} // namespace

ParameterSlider::ParameterSlider(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleParameterSlider);
        return true;
    }();
    (void)installed;
    setRange(0, StepsPerRange);
    setPageStep(StepsPerRange / 20);
}

void ParameterSlider::setParameterRange(const ParameterRange &range)
{
    m_range = range;
}

double ParameterSlider::parameterValue() const
{
    // The last position is the range's end itself, which the steps may miss by a rounding.
    return value() == StepsPerRange ? m_range.high : m_range.low + value() * step();
}

void ParameterSlider::setParameterValue(double value)
{
    setValue(int(std::lround((value - m_range.low) / step())));
}

} // namespace plotter
