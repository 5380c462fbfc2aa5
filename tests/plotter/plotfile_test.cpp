#include "plotter/plotaxes.h"
#include "plotter/plotcanvas.h"
#include "plotter/plotfile.h"

#include "tests/support/svgfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using plotter::PlotFileFormat;

// Every file and folder under the folder, each with its size, so that a test can see that
// nothing was left behind or changed.
std::string everythingIn(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next();
        found.append(path + QLatin1Char(' ') + QString::number(QFileInfo(path).size()));
    }
    found.sort();
    return found.join(QLatin1Char('\n')).toStdString();
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// While it lives, no file of the process may grow beyond the limit, and a write beyond it fails
// with EFBIG instead of ending the process: the way a full disk refuses a write.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_before;
        limited.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isSet() const { return m_set; }

private:
    rlimit m_before {};
    void (*m_signal)(int) = nullptr;
    bool m_set = false;
};

class PlotFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        canvas.resize(537, 281);
        plotter::DrawAxes(canvas, plotter::DesignView, false);
        ASSERT_TRUE(canvas.hasPicture());
    }

    QString file(const char *name) const { return folder.filePath(QString::fromUtf8(name)); }

    // The SVG saved with the text as its title and as a label on the canvas.
    SvgFile svgWith(const QString &text)
    {
        canvas.printText(text);
        const QString path = file("plot.svg");
        const plotter::PlotFileSaved saved
            = plotter::SavePlotFile(canvas, path, PlotFileFormat::Svg, text);
        EXPECT_TRUE(saved.ok()) << saved.error().toStdString();
        return ReadSvgFile(path);
    }

    // The text as XML gives it back: without the characters that XML 1.0 does not allow.
    static QString xmlCharactersOf(const QString &text)
    {
        QString kept;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t unit = text[i].unicode();
            if (QChar::isHighSurrogate(unit) && i + 1 < text.size()
                && text[i + 1].isLowSurrogate()) {
                kept += text.mid(i++, 2);
            } else if (!QChar::isSurrogate(unit) && unit != 0xFFFE && unit != 0xFFFF
                && (unit >= 0x20 || unit == '\t' || unit == '\n' || unit == '\r')) {
                kept += QChar(unit);
            }
        }
        return kept;
    }

    QTemporaryDir folder;
    plotter::PlotCanvas canvas;
};

// A full disk: the file of a save that the file system cut short never takes the target's name,
// an earlier file of that name stays as it was, and the message gives the system's reason.
TEST_F(PlotFileTest, AWriteThatIsCutShortLeavesTheFolderAsItWasAndSaysWhy)
{
    const QString earlier = file("earlier.png");
    {
        QFile kept(earlier);
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("the earlier file");
    }
    struct Case {
        const char *what;
        const char *name;
        PlotFileFormat format;
        rlim_t room;
    };
    const Case cases[] = {
        { "a PNG on a full disk", "plot.png", PlotFileFormat::Png, 0 },
        { "a PNG cut short", "plot.png", PlotFileFormat::Png, 4096 },
        { "an SVG on a full disk", "plot.svg", PlotFileFormat::Svg, 0 },
        { "an SVG cut short", "plot.svg", PlotFileFormat::Svg, 4096 },
        { "a PNG in place of an earlier file", "earlier.png", PlotFileFormat::Png, 4096 },
        { "an SVG in place of an earlier file", "earlier.png", PlotFileFormat::Svg, 100 },
    };
    const std::string before = everythingIn(folder.path());
    const QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        plotter::PlotFileSaved saved;
        {
            FileSizeLimit limit(c.room);
            ASSERT_TRUE(limit.isSet());
            saved
                = plotter::SavePlotFile(canvas, file(c.name), c.format, QStringLiteral("y=cos(x)"));
        }
        ASSERT_FALSE(saved.ok());
        EXPECT_TRUE(saved.error().contains(reason)) << saved.error().toStdString();
        EXPECT_EQ(everythingIn(folder.path()), before);
        EXPECT_EQ(contentOf(earlier), "the earlier file");
    }
    // With room enough the same saves are whole.
    for (const Case &c : cases) {
        const plotter::PlotFileSaved saved
            = plotter::SavePlotFile(canvas, file(c.name), c.format, QStringLiteral("y=cos(x)"));
        ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
        EXPECT_GT(QFileInfo(file(c.name)).size(), 4096) << c.what;
    }
}

// A pipe, a socket, a folder or a link to one of them is refused and left as it was; a link to
// a regular file is written through, and stays a link.
TEST_F(PlotFileTest, ATargetThatIsNoRegularFileIsRefusedAndLeftAlone)
{
    const QString pipe = file("pipe.png");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString socketPath = file("socket.svg");
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socketFd, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(socketPath);
    ASSERT_LT(std::size_t(socketName.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketName.constData(), std::size_t(socketName.size()));
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.png")));
    ASSERT_TRUE(QFile::link(pipe, file("link to pipe.png")));
    const QString regular = file("regular.png");
    {
        QFile kept(regular);
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("the earlier file");
    }
    ASSERT_TRUE(QFile::link(regular, file("link.png")));

    const std::string before = everythingIn(folder.path());
    for (const char *name : { "pipe.png", "socket.svg", "folder.png", "link to pipe.png" }) {
        SCOPED_TRACE(name);
        for (const PlotFileFormat format : { PlotFileFormat::Png, PlotFileFormat::Svg }) {
            const plotter::PlotFileSaved saved
                = plotter::SavePlotFile(canvas, file(name), format, QStringLiteral("y=cos(x)"));
            ASSERT_FALSE(saved.ok());
            EXPECT_TRUE(saved.error().startsWith(QStringLiteral("Это не обычный файл")))
                << saved.error().toStdString();
        }
        EXPECT_EQ(everythingIn(folder.path()), before);
    }
    struct stat status { };
    ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    ASSERT_EQ(::stat(socketName.constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    ::close(socketFd);

    const plotter::PlotFileSaved throughLink
        = plotter::SavePlotFile(canvas, file("link.png"), PlotFileFormat::Png, QString());
    ASSERT_TRUE(throughLink.ok()) << throughLink.error().toStdString();
    EXPECT_TRUE(QFileInfo(file("link.png")).isSymLink());
    EXPECT_EQ(QFileInfo(file("link.png")).symLinkTarget(), regular);
    QImage saved;
    ASSERT_TRUE(saved.load(regular, "png"));
    EXPECT_EQ(saved.size(), canvas.image().size());
}

// Whatever the formula, the SVG is well-formed XML whose title is the formula, without the
// characters that XML does not allow, and markup in it stays text.
TEST_F(PlotFileTest, EverySvgParsesAndHoldsTheFormulaAsText)
{
    const QString hostile[] = {
        QStringLiteral("x<0"),
        QStringLiteral("x&\"\""),
        QStringLiteral("x+0*Len(\"</title><script>alert(1)</script><title>\")"),
        QStringLiteral("x+0*Len(\"<![CDATA[ ]]> <!-- --> <?xml?> &amp; &#0; &lt;\")"),
        QStringLiteral("x+0*Len(\"' \\\" ]]>\")"),
        QString::fromUtf16(u"x+0*Len(\"\u0001\u0008\u000b\u000c\u001f\u007f\u0085\")"),
        QString::fromUtf16(u"x+0*Len(\"\ufffe\uffff\ufffd\")"),
        QString::fromUtf16(u"x\t\r\n+1"),
        QString::fromUtf16(u"x+0*Len(\"\U0001D465 ж 数\")"),
        QString(QChar(0xD800)) + QStringLiteral("x") + QChar(0xDFFF) + QChar(0xDC00)
            + QChar(0xD83D),
    };
    for (const QString &formula : hostile) {
        SCOPED_TRACE(formula.toStdString());
        const SvgFile svg = svgWith(formula);
        ASSERT_EQ(svg.error.toStdString(), "");
        EXPECT_EQ(svg.root, "svg");
        EXPECT_EQ(svg.title.toStdString(), xmlCharactersOf(formula).toStdString());
        EXPECT_EQ(svg.elements.value("title"), 1);
        EXPECT_EQ(svg.elements.value("script"), 0);
    }
}

// Ten random texts to a file, as labels and together as its title.
TEST_F(PlotFileTest, AnSvgOfRandomTextsParsesAndKeepsEveryXmlCharacter)
{
    // The markup characters, every control, both halves of a surrogate, the noncharacters and a
    // few ordinary characters, drawn from often.
    const char16_t risky[] = { '<', '>', '&', '"', '\'', ']', '!', '-', '?', ';', '#', '=', '/',
        ' ', 0x7F, 0x85, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xFFFE, 0xFFFF, 0xFEFF, 0x202E, 0x0436 };
    QRandomGenerator random(20261225);
    const auto randomText = [&] {
        QString text;
        const int length = random.bounded(1, 40);
        for (int i = 0; i < length; ++i) {
            const int pick = random.bounded(4);
            text += pick == 0 ? QChar(char16_t(random.bounded(0x20)))
                : pick == 1   ? QChar(char16_t(random.bounded(0x10000)))
                              : QChar(risky[random.bounded(int(std::size(risky)))]);
        }
        return text;
    };
    for (int round = 0; round < 300; ++round) {
        canvas.clear();
        QString title;
        for (int i = 0; i < 10; ++i) {
            const QString text = randomText();
            canvas.printText(text);
            title += text;
        }
        const SvgFile svg = svgWith(title);
        ASSERT_EQ(svg.error.toStdString(), "") << "round " << round;
        ASSERT_EQ(svg.title.toStdString(), xmlCharactersOf(title).toStdString())
            << "round " << round;
        ASSERT_EQ(svg.elements.value("script"), 0);
    }
}

} // namespace
