#include "shell/accessibletext.h"

#include "shell/focusevent.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace shell {

namespace {

// Gives a widget back its own description when the focus leaves it, after announcements: the
// description it had before the first, or the one it gave itself since the last.
class DescriptionKeeper : public QObject {
public:
    explicit DescriptionKeeper(QWidget *widget)
        : QObject(widget)
        , m_widget(widget)
        , m_description(widget->accessibleDescription())
    {
        setObjectName(QStringLiteral("DescriptionKeeper"));
        widget->installEventFilter(this);
    }

    void announce(const QString &text)
    {
        const QString current = m_widget->accessibleDescription();
        if (current != m_announced)
            m_description = current;
        m_announced = text;
        if (current != text)
            m_widget->setAccessibleDescription(text);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::FocusOut) {
            m_widget->removeEventFilter(this);
            if (m_widget->accessibleDescription() == m_announced)
                m_widget->setAccessibleDescription(m_description);
            setObjectName(QString());
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_widget;
    QString m_description;
    QString m_announced;
};

} // namespace

void setAccessibleTexts(QWidget *window, std::span<const AccessibleText> texts)
{
    for (const AccessibleText &text : texts) {
        auto *control = window->findChild<QWidget *>(QString::fromLatin1(text.control));
        Q_ASSERT(control);
        if (text.name)
            control->setAccessibleName(QString::fromUtf8(text.name));
        if (text.description)
            control->setAccessibleDescription(QString::fromUtf8(text.description));
        if (text.label) {
            auto *label = window->findChild<QLabel *>(QString::fromLatin1(text.label));
            Q_ASSERT(label);
            label->setBuddy(control);
        }
    }
}

void announceAtFocus(QWidget *window, const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !window->isAncestorOf(focus))
        return;
    auto *keeper = focus->findChild<DescriptionKeeper *>(
        QStringLiteral("DescriptionKeeper"), Qt::FindDirectChildrenOnly);
    // A widget whose own description is the text (the canvas describing its plot) keeps it.
    if (!keeper && focus->accessibleDescription() != text)
        keeper = new DescriptionKeeper(focus);
    if (keeper)
        keeper->announce(text);
    // Said also when the text is the same again: it is a new result all the same.
    sendDescriptionChange(focus, text);
}

} // namespace shell
