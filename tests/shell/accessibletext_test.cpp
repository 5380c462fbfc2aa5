#include "shell/accessibletext.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// A window with two keys; the first has the focus and a description of its own.
class Announcement : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(key);
        layout->addWidget(other);
        key->setAccessibleDescription(QStringLiteral("своё"));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        key->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), key);
    }

    QWidget window;
    QPushButton *key = new QPushButton(QStringLiteral("Сумма"));
    QPushButton *other = new QPushButton(QStringLiteral("Разность"));
};

TEST_F(Announcement, TheFocusedKeyTellsTheTextUntilTheFocusLeavesIt)
{
    struct Case {
        const char *what;
        int announcements;
        const char *ownSince; // a description the key gives itself after them, or none
        const char *described; // the key's description while it has the focus
        const char *after; // and after the focus has left it
    };
    const Case cases[] = {
        { "one result", 1, nullptr, "ОТВЕТ: 5", "своё" },
        { "the same result again", 2, nullptr, "ОТВЕТ: 5", "своё" },
        { "a description of the key's own since", 1, "новое своё", "новое своё", "новое своё" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        key->setAccessibleDescription(QStringLiteral("своё"));
        key->setFocus();
        for (int i = 0; i < c.announcements; ++i)
            shell::announceAtFocus(&window, QStringLiteral("ОТВЕТ: 5"));
        EXPECT_EQ(QApplication::focusWidget(), key);
        if (c.ownSince)
            key->setAccessibleDescription(QString::fromUtf8(c.ownSince));
        EXPECT_EQ(key->accessibleDescription(), QString::fromUtf8(c.described));
        other->setFocus();
        EXPECT_EQ(key->accessibleDescription(), QString::fromUtf8(c.after));
        EXPECT_EQ(other->accessibleDescription(), "");
    }
}

TEST_F(Announcement, AWidgetDescribedByTheTextKeepsItAndNothingIsSaidOutsideTheWindow)
{
    key->setAccessibleDescription(QStringLiteral("x от -10 до 10"));
    shell::announceAtFocus(&window, QStringLiteral("x от -10 до 10"));
    other->setFocus();
    EXPECT_EQ(key->accessibleDescription(), "x от -10 до 10");

    QWidget elsewhere;
    shell::announceAtFocus(&elsewhere, QStringLiteral("ОТВЕТ: 5"));
    EXPECT_EQ(other->accessibleDescription(), "");
}

} // namespace
