#include "shell/lightlook.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The windows' light look is the default one: under the default theme the kit's palette changes
// no colour a control paints with, so the picture stays as it was.
TEST(LightLook, IsTheDefaultPaletteOfTheToolkit)
{
    const QPalette light = shell::makeLightPalette();
    const QPalette standard = QApplication::palette();
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            const auto r = QPalette::ColorRole(role);
            EXPECT_EQ(light.color(group, r).rgba(), standard.color(group, r).rgba())
                << "group " << group << " role " << role;
        }
    }
}

TEST(LightLook, ReachesEveryControlWhateverTheApplicationsPalette)
{
    const QPalette standard = QApplication::palette();
    QPalette dark(Qt::darkGray, Qt::black);
    QApplication::setPalette(dark);
    QApplication::setPalette(dark, "QLineEdit");
    QWidget window;
    shell::keepLightLook(&window, QColor(0xE0, 0xE0, 0xE0));
    auto *box = new QLineEdit(&window);
    auto *label = new QLabel(&window);
    const QPalette light = shell::makeLightPalette();
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), light.color(QPalette::WindowText));
    EXPECT_EQ(box->palette().color(QPalette::Base), light.color(QPalette::Base));
    EXPECT_EQ(box->palette().color(QPalette::Text), light.color(QPalette::Text));
    QApplication::setPalette(standard);
    QApplication::setPalette(standard, "QLineEdit");
}

} // namespace
