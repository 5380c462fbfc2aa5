#include "app/mainwindow.h"
#include "shell/qttranslation.h"

#include "tests/support/widgettest.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <memory>

namespace {

bool russianQtTextsInstalled()
{
    return QFileInfo::exists(
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm"));
}

// The expected texts are those of Qt's own Russian translation (qtbase_ru).
TEST(QtTranslation, StandardTextsSpeakRussianOnceTheMainWindowExists)
{
    if (!russianQtTextsInstalled())
        GTEST_SKIP() << "Qt's Russian translation (qt6-translations-l10n) is not installed";
    MainWindow window;

    QLineEdit box;
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text().section(u'\t', 0, 0); // the shortcut follows a tab
    EXPECT_TRUE(texts.contains(QStringLiteral("&Отменить действие")))
        << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("&Копировать"))) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("В&ставить"))) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Выделить всё"))) << texts.join('|').toStdString();

    QMessageBox question(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
        QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(question.button(QMessageBox::Cancel)->text(), "Отмена");
}

TEST(QtTranslation, IsInstalledOncePerApplication)
{
    if (!russianQtTextsInstalled())
        GTEST_SKIP() << "Qt's Russian translation (qt6-translations-l10n) is not installed";
    MainWindow first;
    MainWindow second;
    EXPECT_TRUE(shell::installQtTranslation());
    EXPECT_EQ(qApp->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

} // namespace
