#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <cmath>

// Contrast between two colours as the accessibility guidelines measure it:
// (L1 + 0.05) / (L2 + 0.05) of their relative luminances, 1 to 21.
namespace Contrast {

inline double channel(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double luminance(const QColor &c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A rendered piece of text on its own background: the background is the
// most frequent colour, the text the colour farthest from it (the inside of
// a glyph's stem, drawn without smoothing).
struct Rendered
{
    QColor background;
    QColor text;
    double contrast() const { return ratio(background, text); }
};

inline Rendered measure(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    }
    Rendered r;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > best) {
            best = it.value();
            r.background = QColor::fromRgb(it.key());
        }
    }
    r.text = r.background;
    double farthest = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double c = ratio(r.background, QColor::fromRgb(it.key()));
        if (c > farthest) {
            farthest = c;
            r.text = QColor::fromRgb(it.key());
        }
    }
    return r;
}

} // namespace Contrast
