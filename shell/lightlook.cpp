#include "shell/lightlook.h"

#include <QWidget>

namespace shell {

namespace {

struct RoleColours {
    QPalette::ColorRole role;
    QRgb normal; // the active and the inactive group
    QRgb disabled;
};

// Every role is set in every group, so that nothing of the theme's palette shows through.
// clang-format off
constexpr RoleColours LightColours[] = {
    { QPalette::WindowText,      0xff000000, 0xffbebebe },
    { QPalette::Button,          0xffefefef, 0xffefefef },
    { QPalette::Light,           0xffffffff, 0xffffffff },
    { QPalette::Midlight,        0xffcacaca, 0xffcacaca },
    { QPalette::Dark,            0xff9f9f9f, 0xffbebebe },
    { QPalette::Mid,             0xffb8b8b8, 0xffb8b8b8 },
    { QPalette::Text,            0xff000000, 0xffbebebe },
    { QPalette::BrightText,      0xffffffff, 0xffffffff },
    { QPalette::ButtonText,      0xff000000, 0xffbebebe },
    { QPalette::Base,            0xffffffff, 0xffefefef },
    { QPalette::Window,          0xffefefef, 0xffefefef },
    { QPalette::Shadow,          0xff767676, 0xffb1b1b1 },
    { QPalette::Highlight,       0xff308cc6, 0xff919191 },
    { QPalette::HighlightedText, 0xffffffff, 0xffffffff },
    { QPalette::Link,            0xff0000ff, 0xff0000ff },
    { QPalette::LinkVisited,     0xffff00ff, 0xffff00ff },
    { QPalette::AlternateBase,   0xfff7f7f7, 0xfff7f7f7 },
    { QPalette::ToolTipBase,     0xffffffdc, 0xffffffdc },
    { QPalette::ToolTipText,     0xff000000, 0xff000000 },
    { QPalette::PlaceholderText, 0x80000000, 0x80000000 },
};
// clang-format on

} // namespace

QPalette makeLightPalette()
{
    QPalette palette;
    for (const RoleColours &colours : LightColours) {
        const QColor normal = QColor::fromRgba(colours.normal);
        palette.setColor(QPalette::Active, colours.role, normal);
        palette.setColor(QPalette::Inactive, colours.role, normal);
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    return palette;
}

void keepLightLook(QWidget *window, QColor background)
{
    QPalette palette = makeLightPalette();
    palette.setColor(QPalette::Window, background);
    window->setPalette(palette);
}

} // namespace shell
