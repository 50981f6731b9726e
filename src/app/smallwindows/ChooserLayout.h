#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// Where the background chooser's twelve thumbnails stand: three columns of four, numbered down the
// columns (1-4 left, 5-8 middle, 9-12 right), each 250 x 150; the whole layout at three quarters of its
// size when the main view is less than 900 high.
struct ChooserGeometry {
    double scale;
    QSize windowSize;
};
ChooserGeometry ChooserGeometryFor(double mainViewportHeight);

inline constexpr int BackgroundCount = 12;
// The thumbnail of a background number 1..12 at scale 1.
QRect ThumbnailRect(int backgroundNr);
QRect ScaledRect(const QRect &rect, double scale);
// The thumbnail control's name: the background numbers 1..4 sit on "Image3", "Image2", "Image1", "Image7".
QString ThumbnailName(int backgroundNr);

// A star field made small: each thumbnail pixel takes the brightest value of the pixels it covers, so that
// single stars stay visible where averaging would blur them into the black. Null for a null source.
QImage StarThumbnail(const QImage &starField, QSize size);
