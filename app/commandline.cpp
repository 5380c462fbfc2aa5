#include "app/commandline.h"

#include "shell/qttranslation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

// One of the program's own texts in both of its languages.
struct Text {
    const char *english;
    const char *russian;
};

constexpr Text Description { "ZAVIREX (ЗАВИРЕКС): a calculator, a formula calculator and a graph "
                             "plotter.",
    "ЗАВИРЕКС (ZAVIREX): калькулятор, вычислитель формул и мастер построения графиков." };
constexpr Text UnexpectedArgument { "unexpected argument '%1'", "лишний аргумент «%1»" };
constexpr Text NoWindowSystem { "cannot open its windows: no window system could be reached (is "
                                "DISPLAY or WAYLAND_DISPLAY set, is the name after -platform "
                                "right?)",
    "не удаётся открыть окна: оконная система недоступна (задана ли переменная DISPLAY или "
    "WAYLAND_DISPLAY, верно ли имя после -platform?)" };

// The options that QApplication takes out of the command line when it is made, as Qt names them
// in its own help. They are known here so that the whole command line is read before there is a
// QApplication, and --help-all lists them.
struct QtOption {
    const char *name;
    const char *valueName; // nullptr for an option that takes no value
    Text description;
};

constexpr QtOption QtOptions[] = {
    { "qmljsdebugger", "value",
        { "Activates the QML/JS debugger with a specified port. The value must be of format "
          "port:1234[,block]. \"block\" makes the application wait for a connection.",
            "Включает отладчик QML/JS на заданном порту. Значение имеет вид port:1234[,block]; "
            "«block» велит программе ждать подключения." } },
    { "platform", "platformName[:options]",
        { "QPA plugin. See QGuiApplication documentation for available options for each plugin.",
            "Модуль платформы (QPA). Параметры каждого модуля описаны в документации "
            "QGuiApplication." } },
    { "platformpluginpath", "path",
        { "Path to the platform plugins.", "Путь к модулям платформы." } },
    { "platformtheme", "theme", { "Platform theme.", "Тема платформы." } },
    { "plugin", "plugin",
        { "Additional plugins to load, can be specified multiple times.",
            "Дополнительный загружаемый модуль; может быть указан несколько раз." } },
    { "qwindowgeometry", "geometry",
        { "Window geometry for the main window, using the X11-syntax, like 100x100+50+50.",
            "Размеры и место главного окна в записи X11, например 100x100+50+50." } },
    { "qwindowicon", "icon", { "Default window icon.", "Значок окон по умолчанию." } },
    { "qwindowtitle", "title", { "Title of the first window.", "Заголовок первого окна." } },
    { "reverse", nullptr,
        { "Sets the application's layout direction to Qt::RightToLeft (debugging helper).",
            "Располагает всё справа налево, Qt::RightToLeft (для отладки)." } },
    { "session", "session",
        { "Restores the application from an earlier session.",
            "Восстанавливает программу из прежнего сеанса." } },
    { "display", "display",
        { "Display name, overrides $DISPLAY.", "Имя дисплея X11, вместо $DISPLAY." } },
    { "name", "name",
        { "Instance name according to ICCCM 4.1.2.5.", "Имя экземпляра по ICCCM 4.1.2.5." } },
    { "nograb", nullptr,
        { "Disable mouse grabbing (useful in debuggers).",
            "Не захватывать мышь (удобно в отладчике)." } },
    { "dograb", nullptr,
        { "Force mouse grabbing (even when running in a debugger).",
            "Захватывать мышь даже в отладчике." } },
    { "visual", "id", { "ID of the X11 Visual to use.", "Номер используемого X11 Visual." } },
    { "geometry", "geometry", { "Alias for --qwindowgeometry.", "То же, что --qwindowgeometry." } },
    { "icon", "icon", { "Alias for --qwindowicon.", "То же, что --qwindowicon." } },
    { "title", "title", { "Alias for --qwindowtitle.", "То же, что --qwindowtitle." } },
    { "style", "style",
        { "Sets the widget style, such as fusion.", "Стиль элементов окна, например fusion." } },
    { "stylesheet", "stylesheet",
        { "Applies the style sheet read from the named file.",
            "Применяет таблицу стилей из указанного файла." } },
    { "widgetcount", nullptr,
        { "Prints how many widgets are left undestroyed at the end.",
            "Сообщает в конце, сколько элементов окна не было уничтожено." } },
    { "testability", nullptr,
        { "Loads the testability plugin.", "Загружает модуль для автоматических проверок." } },
};

// The user's language as Qt reads it from the environment (LANGUAGE first, then LC_ALL,
// LC_MESSAGES and LANG); the windows speak Russian whatever it is.
bool userSpeaksRussian()
{
    const QStringList languages = QLocale::system().uiLanguages();
    return !languages.isEmpty() && QLocale(languages.constFirst()).language() == QLocale::Russian;
}

QString inLanguage(const Text &text, bool russian)
{
    return QString::fromUtf8(russian ? text.russian : text.english);
}

void describeCommandLine(QCommandLineParser &parser, bool russian, bool listQtOptions)
{
    parser.setApplicationDescription(inLanguage(Description, russian));
    // As Qt reads its own options: "-reverse" is one word, not -r -e -v …, which would ask for
    // the version.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    for (const QtOption &qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), inLanguage(qt.description, russian),
            qt.valueName ? QString::fromLatin1(qt.valueName) : QString());
        if (!listQtOptions)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

bool asksForText(const QCommandLineParser &parser)
{
    return parser.isSet(QStringLiteral("version")) || parser.isSet(QStringLiteral("help"))
        || parser.isSet(QStringLiteral("help-all"));
}

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Prints the answer or the refusal; the application object exists, which Qt's help needs to name
// the program as it was called.
int answer(const QStringList &arguments)
{
    const bool russian = userSpeaksRussian();
    // Qt's own texts of the help and of its refusals.
    if (russian)
        shell::installQtTranslation();
    QCommandLineParser parser;
    describeCommandLine(parser, russian, false);
    const QString name = QCoreApplication::applicationName();
    if (!parser.parse(arguments)) {
        print(stderr, name + QStringLiteral(": ") + parser.errorText() + u'\n');
        return 1;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        print(stdout, name + u' ' + QCoreApplication::applicationVersion() + u'\n');
        return 0;
    }
    if (parser.isSet(QStringLiteral("help-all"))) {
        QCommandLineParser all;
        describeCommandLine(all, russian, true);
        print(stdout, all.helpText());
        return 0;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        print(stdout, parser.helpText());
        return 0;
    }
    print(stderr,
        name + QStringLiteral(": ")
            + inLanguage(UnexpectedArgument, russian).arg(parser.positionalArguments().constFirst())
            + u'\n');
    return 1;
}

QtMessageHandler qtsHandler = nullptr;
QString noWindowSystem; // the whole line, made before the window system is looked for

void endWithoutWindowSystem(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    qtsHandler(type, context, text);
    if (type != QtFatalMsg)
        return;
    print(stderr, noWindowSystem);
    std::fflush(stderr);
    // Nothing of the program has started that an orderly exit would have to end.
    std::_Exit(1);
}

} // namespace

WindowSystemFailure::WindowSystemFailure()
{
    noWindowSystem = QCoreApplication::applicationName() + QStringLiteral(": ")
        + inLanguage(NoWindowSystem, userSpeaksRussian()) + u'\n';
    qtsHandler = qInstallMessageHandler(endWithoutWindowSystem);
}

WindowSystemFailure::~WindowSystemFailure()
{
    qInstallMessageHandler(qtsHandler);
}

std::optional<int> answerCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    {
        // A command line that only starts the program is read without an application object,
        // which the way to the main window does not need twice.
        QCommandLineParser parser;
        describeCommandLine(parser, false, false);
        if (parser.parse(arguments) && !asksForText(parser)
            && parser.positionalArguments().isEmpty())
            return std::nullopt;
    }
    QCoreApplication textOnly(argc, argv);
    return answer(arguments);
}

} // namespace app
