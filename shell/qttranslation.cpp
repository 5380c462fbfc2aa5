#include "shell/qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace shell {

namespace {

const QString TranslatorName = QStringLiteral("qtbase_ru");

} // namespace

bool installQtTranslation()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return false;
    if (application->findChild<QTranslator *>(TranslatorName, Qt::FindDirectChildrenOnly))
        return true;

    // Qt's own place on Linux; beside the program where a Windows deployment puts it.
    const QString folders[] = {
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
    };
    auto *translator = new QTranslator(application);
    translator->setObjectName(TranslatorName);
    for (const QString &folder : folders) {
        if (translator->load(TranslatorName, folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

} // namespace shell
