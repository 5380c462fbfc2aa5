#include "shell/accessibletext.h"

#include <QLabel>

namespace design {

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

} // namespace design
