#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Every position and size of the windows is written in twips, exactly as the design gives it;
// this is the one place where twips become device-independent pixels (15 twips to the pixel).
namespace shell {

constexpr int TwipsPerPixel = 15;

constexpr int twips(int value)
{
    return (value >= 0 ? value + TwipsPerPixel / 2 : value - TwipsPerPixel / 2) / TwipsPerPixel;
}

inline QPoint twipsPoint(int x, int y)
{
    return { twips(x), twips(y) };
}
inline QSize twipsSize(int width, int height)
{
    return { twips(width), twips(height) };
}
inline QRect twipsRect(int left, int top, int width, int height)
{
    return { twips(left), twips(top), twips(width), twips(height) };
}

} // namespace shell
