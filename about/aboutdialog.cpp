#include "about/aboutdialog.h"

#include "about/abouttexts.h"
#include "about/sysinfo.h"
#include "about/sysplatform.h"
#include "shell/accessibletext.h"
#include "shell/designform.h"
#include "shell/lightlook.h"
#include "shell/messages.h"
#include "shell/screenplacement.h"
#include "shell/twips.h"
#include "texts/appsettings.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace about {

namespace {

using shell::Control;
using shell::Font;
using shell::Kind;
using shell::Segment;

constexpr int ClientLeft = 4995;
constexpr int ClientTop = 2685;
constexpr int ClientWidth = 5700;
constexpr int ClientHeight = 5430;

constexpr Font Small { "MS Sans Serif", 8.25, true };
constexpr Font Text { "MS Sans Serif", 13.5, true };
constexpr Font Large { "MS Sans Serif", 18, true };
constexpr Font LargeItalic { "MS Sans Serif", 18, true, true };
constexpr Font Web { "Trebuchet MS", 12, true };

// Back to front: the labels, then the buttons above them all. Label2 lies over the lower edge of
// Label1, which its first line of text would otherwise hide behind Label1's opaque background;
// Label1's own text ends above it. Texts that come from the settings are written by the
// constructor and load().
// clang-format off
const Control Controls[] = {
    // kind         name          caption              left  top   width height font         tab
    { Kind::Label,  "Label1",     "",                  120,  1200, 4935, 615,   LargeItalic, 5 },
    { Kind::Label,  "Label2",     "",                  240,  1680, 5295, 2175,  Text,        4 },
    { Kind::Label,  "lblTitle",   "",                  960,  240,  3885, 480,   Large,       6 },
    { Kind::Label,  "lblVersion", "",                  960,  720,  3885, 465,   Large,       7 },
    { Kind::Button, "Command1",   "",                  1800, 3480, 3735, 375,   Web,         2 },
    { Kind::Button, "cmdOK",      "OK",                4320, 4320, 1260, 375,   Small,       0 },
    { Kind::Button, "cmdSysInfo", "&System Info...",   4320, 4800, 1245, 495,   Small,       1 },
};

const Segment Segments[] = {
    // The upper panel around the icon, the texts and the web-site button.
    { 0, 0, 5640, 0 }, { 5640, 0, 5640, 3960 }, { 5640, 3960, 0, 3960 }, { 0, 3960, 0, 0 },
    // Its separators at the top edges of Label1 and Label2.
    { 0, 1200, 5640, 1200 },
    { 0, 1680, 5640, 1680 },
    // The grey rule.
    { 0, 4080, 5564, 4080, QColor(0x80, 0x80, 0x80) },
    // The box around OK and System Info.
    { 4200, 4200, 5640, 4200 }, { 5640, 4200, 5640, 5400 }, { 5640, 5400, 4200, 5400 },
    { 4200, 5400, 4200, 4200 },
};
// clang-format on

const shell::AccessibleText Accessible[] = {
    { "Command1", nullptr, nullptr, "Открывает сайт в браузере" },
    { "cmdSysInfo", nullptr, nullptr, "Запускает программу сведений о системе" },
};

constexpr int IconLeft = 120;
constexpr int IconTop = 120;
constexpr int IconSize = 780;
constexpr int IconPixels = 48;

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
            | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(shell::twipsSize(ClientWidth, ClientHeight));
    // The design place, on the screen of the main window, unless the dialog would not fit there.
    shell::placeOnScreen(
        this, shell::twipsRect(ClientLeft, ClientTop, ClientWidth, ClientHeight), parent);
    shell::keepLightLook(this, shell::LightGrey);
    setAutoFillBackground(true);

    shell::buildControls(this, Controls);
    shell::setAccessibleTexts(this, Accessible);
    // The icon box lies above the labels and lines; it shows the program's icon when there is one.
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    icon->setAlignment(Qt::AlignCenter);
    icon->setGeometry(shell::twipsRect(IconLeft, IconTop, IconSize, IconSize));
    if (const QIcon programIcon = QApplication::windowIcon(); !programIcon.isNull())
        icon->setPixmap(programIcon.pixmap(IconPixels, IconPixels));

    auto *title = findChild<QLabel *>(QStringLiteral("lblTitle"));
    QPalette black = title->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    title->setPalette(black);

    // In a dialog Enter presses the button that has the focus, and OK when none has it.
    m_ok = findChild<QPushButton *>(QStringLiteral("cmdOK"));
    auto *sysInfo = findChild<QPushButton *>(QStringLiteral("cmdSysInfo"));
    auto *web = findChild<QPushButton *>(QStringLiteral("Command1"));
    for (QPushButton *button : { m_ok, sysInfo, web })
        button->setAutoDefault(true);
    m_ok->setDefault(true);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(sysInfo, &QPushButton::clicked, this, &AboutDialog::startSysInfo);
    connect(web, &QPushButton::clicked, this, &AboutDialog::openWebSite);

    findChild<QLabel *>(QStringLiteral("Label1"))->setText(QString::fromUtf8(texts::MakerName));
    findChild<QLabel *>(QStringLiteral("Label2"))
        ->setText(QString::fromUtf8(about::DescriptionText(texts::MakerCredit)));
    web->setText(QString::fromUtf8(about::WebButtonCaption(texts::MakerWebAddress)));
    load();
    m_ok->setFocus();
}

void AboutDialog::load()
{
    setWindowTitle(QString::fromUtf8(about::AboutCaption(texts::ApplicationTitle)));
    findChild<QLabel *>(QStringLiteral("lblVersion"))
        ->setText(QString::fromUtf8(about::VersionText(texts::ApplicationVersion)));
    findChild<QLabel *>(QStringLiteral("lblTitle"))
        ->setText(QString::fromUtf8(texts::ApplicationTitle));
}

void AboutDialog::reject()
{
    m_ok->click();
}

void AboutDialog::paintEvent(QPaintEvent *)
{
    shell::paintSegments(this, Segments);
}

void AboutDialog::openWebSite()
{
    // The browser is started and not waited for; the dialog stays open either way.
    if (!QDesktopServices::openUrl(QUrl(QString::fromUtf8(texts::MakerWebAddress))))
        shell::ShowMessage(
            this, QMessageBox::Warning, QStringLiteral("Не удалось запустить браузер."));
}

void AboutDialog::startSysInfo()
{
    const auto registry = sysinfo::SystemRegistry();
    const auto starter = sysinfo::SystemProcessStarter();
    const auto probe = sysinfo::SystemFileProbe();
    sysinfo::StartSysInfo(*registry, *starter, *probe, [this](std::string_view text) {
        shell::ShowMessage(this, QMessageBox::NoIcon, QString::fromUtf8(text));
    });
}

} // namespace about
