/*
 * Gives Qt's accessibility layer special interfaces for some widgets, and can mute accessibility
 * events for a while. installAccessibleRoles fills a shared set of class names and registers
 * createAccessible, which Qt then calls with a class name and an object. buildUnheard works apart
 * from this, swapping the process-wide update handler around a callback.
 */
#include "shell/accessibleroles.h"

#include <QAccessibleWidget>
#include <QMdiSubWindow>
#include <QSet>

namespace shell {

namespace {

// A tool window inside the frame, named by its caption.
class ToolWindowAccessible : public QAccessibleWidget {
public:
    explicit ToolWindowAccessible(QMdiSubWindow *window)
        : QAccessibleWidget(window, QAccessible::Grouping)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

// A drawing, which a screen reader reads as an image with its description.
class ImageAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit ImageAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Graphic)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller gets a bare void pointer, so it must already hold the address of the image
        // base, which differs from that of the widget base.
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return widget()->accessibleDescription(); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }
};

QSet<QString> &imageClasses()
{
    static QSet<QString> classes;
    return classes;
}

QAccessibleInterface *createAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("QMdiSubWindow"))
        return new ToolWindowAccessible(static_cast<QMdiSubWindow *>(object));
    // On nullptr Qt asks again with the base class's name, so subclasses of a listed class match
    // too.
    if (imageClasses().contains(className))
        return new ImageAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void installAccessibleRoles(std::initializer_list<const QMetaObject *> images)
{
    static bool installed = false;
    // A later call still adds its classes, though the factory is registered only the first time.
    for (const QMetaObject *image : images)
        imageClasses().insert(QString::fromLatin1(image->className()));
    if (!installed)
        QAccessible::installFactory(createAccessible);
    installed = true;
}

QWidget *buildUnheard(const std::function<QWidget *()> &build)
{
    const QAccessible::UpdateHandler told
        = QAccessible::installUpdateHandler([](QAccessibleEvent *) {});
    QWidget *window = build();
    // Restoring the replaced handler, not the default, keeps an outer buildUnheard silent after a
    // nested one returns.
    QAccessible::installUpdateHandler(told);
    return window;
}

} // namespace shell
