#include "shell/messages.h"

#include "texts/appsettings.h"

namespace shell {

void ShowMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(
        icon, QString::fromUtf8(texts::ApplicationTitle), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace shell
