#include "app/commandline.h"
#include "app/mainwindow.h"
#include "texts/appsettings.h"

#include <QApplication>
#include <QUrl>

#include <optional>

namespace {

// The program's names, set once before anything reads them: the command line's answers, the
// window system and Qt's own services all take them from here.
void nameTheApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("zavirex"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZAVIREX_VERSION_TEXT));
    QCoreApplication::setOrganizationName(QString::fromUtf8(texts::MakerName));
    QCoreApplication::setOrganizationDomain(QUrl(QString::fromUtf8(texts::MakerWebAddress)).host());
}

} // namespace

int main(int argc, char *argv[])
{
    nameTheApplication();
    if (const std::optional<int> status = app::answerCommandLine(argc, argv))
        return *status;

    std::optional<QApplication> made;
    {
        const app::WindowSystemFailure failure;
        made.emplace(argc, argv);
    }
    QApplication &app = *made;
    MainWindow window;
    window.start();
    return app.exec();
}
