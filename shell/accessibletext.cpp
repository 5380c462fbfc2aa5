#include "shell/accessibletext.h"

#include "shell/focusevent.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace shell {

namespace {

// Gives a widget back its own description when the focus leaves it, after an announcement.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::FocusOut) {
            m_widget->removeEventFilter(this);
            m_widget->setAccessibleDescription(m_description);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_widget;
    QString m_description;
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
    // A widget whose own description is the text (the canvas describing its plot) keeps it.
    if (focus->accessibleDescription() != text) {
        if (!focus->findChild<DescriptionKeeper *>(
                QStringLiteral("DescriptionKeeper"), Qt::FindDirectChildrenOnly))
            new DescriptionKeeper(focus);
        focus->setAccessibleDescription(text);
    }
    // Said also when the text is the same again: it is a new result all the same.
    sendDescriptionChange(focus, text);
}

} // namespace shell
