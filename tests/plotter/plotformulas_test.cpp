// How the text of T becomes the formulas of a plot, through the real window: «;» separates them
// outside string literals only, a text of separators alone is an empty formula, and formulas of
// any length keep the tooltip short.

#include "tests/support/plotfixture.h"
#include "tests/support/widgettest.h"

#include <QMouseEvent>
#include <QToolTip>

namespace {

class PlotFormulasTest : public ::testing::Test, protected PlotFixture {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(showPlotter(main)); }

    // The graphs the description lists after the view: «y=…: 4000 точек из 4000» each.
    QStringList describedGraphs() const
    {
        QStringList parts = canvas->accessibleDescription().split(QStringLiteral("; y="));
        parts.removeFirst();
        return parts;
    }

    MainWindow main;
};

TEST_F(PlotFormulasTest, ASemicolonInsideAStringLiteralSeparatesNothing)
{
    struct Case {
        const char *text;
        QStringList graphs;
    };
    const Case cases[] = {
        { R"(Len("a;b") + x)", { R"(Len("a;b") + x: 4000 точек из 4000)" } },
        { R"(Len("a"";b") + x; 1)",
            { R"(Len("a"";b") + x: 4000 точек из 4000)", "1: 4000 точек из 4000" } },
        { R"(Len(";") + x; Len("") - x)",
            { R"(Len(";") + x: 4000 точек из 4000)", R"(Len("") - x: 4000 точек из 4000)" } },
        { R"(x; Len(";"))", { "x: 4000 точек из 4000", R"(Len(";"): 4000 точек из 4000)" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        MessageBoxCatcher catcher;
        plot(QString::fromUtf8(c.text));
        EXPECT_EQ(catcher.messages.size(), 0);
        EXPECT_EQ(describedGraphs().join(QStringLiteral(" | ")).toStdString(),
            c.graphs.join(QStringLiteral(" | ")).toStdString());
    }
    // An unterminated literal runs to the end of the text: one formula, which the engine refuses.
    MessageBoxCatcher catcher;
    plot(QStringLiteral("Len(\"a;b) + x"));
    EXPECT_EQ(describedGraphs().size(), 1);
    ASSERT_EQ(catcher.messages.size(), 1);
    EXPECT_FALSE(catcher.messages[0].text.startsWith(QStringLiteral("y=")))
        << catcher.messages[0].text.toStdString();
}

// What an empty T plots and says, a T of separators and blanks plots and says too.
TEST_F(PlotFormulasTest, SeparatorsAloneAreAnEmptyFormula)
{
    MessageBoxCatcher empty;
    plot(QString());
    const QImage picture = image().copy();
    const QString said = canvas->accessibleDescription();
    ASSERT_TRUE(said.endsWith(QStringLiteral("; y=: 4000 точек из 4000"))) << said.toStdString();
    for (const char *text : { ";", " ; ;  ", ";;;;;;;;;;" }) {
        SCOPED_TRACE(text);
        plot(QStringLiteral("cos(x)"));
        MessageBoxCatcher catcher;
        plot(QString::fromUtf8(text));
        ASSERT_EQ(catcher.messages.size(), empty.messages.size());
        for (qsizetype i = 0; i < catcher.messages.size(); ++i)
            EXPECT_EQ(catcher.messages[i].text, empty.messages[i].text);
        EXPECT_EQ(canvas->accessibleDescription(), said);
        EXPECT_EQ(image(), picture);
    }
}

// The tooltip names each graph by its formula, cut short where it is long, so that eight
// formulas of thousands of characters still make a tooltip of a few lines.
TEST_F(PlotFormulasTest, LongFormulasKeepTheTooltipShort)
{
    // Blanks make a formula long and leave it as quick to evaluate as a short one.
    QStringList formulas;
    for (int i = 0; i < 8; ++i)
        formulas.append(QStringLiteral("%1 %2+ 0*x").arg(i).arg(QString(7990, QLatin1Char(' '))));
    plot(formulas.join(QStringLiteral("; ")));
    ASSERT_EQ(canvas->accessibleDescription().count(QStringLiteral("4000 точек из 4000")), 8);
    const QPoint pos = canvas->contentsRect().center();
    QMouseEvent move(QEvent::MouseMove, pos, canvas->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    const QStringList lines = QToolTip::text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 9) << QToolTip::text().left(200).toStdString();
    for (int i = 1; i <= 8; ++i) {
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("y=%1  ").arg(i - 1)))
            << lines[i].left(100).toStdString();
        EXPECT_TRUE(lines[i].endsWith(QStringLiteral(": %1").arg(i - 1)))
            << lines[i].right(100).toStdString();
        EXPECT_LT(lines[i].size(), 100);
    }
}

} // namespace
