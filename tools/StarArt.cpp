/*
 * Paints the star presets declared in StarArt.h, each centred at (size/2, size/2) in a square
 * picture of side size. Most presets lay a radial-gradient disc, clip the painter to the star's
 * disc with clipToDisc, then scatter blotches drawn from rng so the surface marks stay inside the
 * limb. The clip is not undone before a preset returns, so the caller's painter is left clipped to
 * that disc. whiteDwarf and neutronStar never draw from rng.
 */
#include "StarArt.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace {

// A disc bright at the centre and darker towards the limb, as a star's photosphere looks.
void photosphere(QPainter &p, QPointF c, double r, const Palette &palette)
{
    // The light centre passes through base at 55% of the radius to dark at the rim, so the edge of
    // the disc is its darkest part.
    QRadialGradient limb(c, r);
    limb.setColorAt(0.0, QColor::fromRgba(palette.light));
    limb.setColorAt(0.55, QColor::fromRgba(palette.base));
    limb.setColorAt(1.0, QColor::fromRgba(palette.dark));
    p.setPen(Qt::NoPen);
    p.setBrush(limb);
    p.drawEllipse(c, r, r);
}

// Later drawing on p is limited to the disc of radius r about c until the clip is changed; nothing
// here restores it.
void clipToDisc(QPainter &p, QPointF c, double r)
{
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    p.setClipPath(disc);
}

}  // namespace

void sunStar(QPainter &p, ArtRandom &rng, double size, const Palette &palette)
{
    const QPointF c(size / 2, size / 2);
    const double glowRadius = size * 0.5;
    const double r = size * 0.36;
    QRadialGradient corona(c, glowRadius);
    corona.setColorAt(0.0, QColor::fromRgba(palette.light));
    corona.setColorAt(0.5, QColor::fromRgba(palette.base));
    // With r = 0.36 size and glowRadius = 0.5 size this stop falls at 0.72, so the next stops run
    // 0.75, 0.86 and 1.0 in rising order: a dark limb, then a bright ring just outside it fading
    // to nothing.
    corona.setColorAt(r / glowRadius, QColor::fromRgba(palette.dark));
    corona.setColorAt(r / glowRadius + 0.03, withAlpha(palette.base, 150));
    corona.setColorAt(0.86, withAlpha(palette.dark, 40));
    corona.setColorAt(1.0, withAlpha(palette.dark, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(corona);
    p.drawEllipse(c, glowRadius, glowRadius);
    // Set only after the corona is drawn, so the glow outside the disc is kept while the blotches
    // below stay on the photosphere.
    clipToDisc(p, c, r);
    blotches(p, rng, c, r, 60, palette.light, 40, 0.03, 0.1);
    blotches(p, rng, c, r, 30, palette.dark, 35, 0.03, 0.12);
}

void redSupergiant(QPainter &p, ArtRandom &rng, double size, const Palette &palette)
{
    const QPointF c(size / 2, size / 2);
    const double r = size * 0.46;
    glow(p, c, size * 0.5, withAlpha(palette.base, 140));
    photosphere(p, c, r, palette);
    clipToDisc(p, c, r);
    // A few giant convection cells cover the whole surface.
    blotches(p, rng, c, r, 16, palette.light, 80, 0.14, 0.34);
    blotches(p, rng, c, r, 12, palette.dark, 90, 0.12, 0.3);
    blotches(p, rng, c, r, 50, palette.dark, 45, 0.04, 0.1);
    // A second darkening pass over the blotches: clear out to 60% of the radius, then deepening to
    // alpha 190 at the rim.
    QRadialGradient limb(c, r);
    limb.setColorAt(0.6, withAlpha(palette.dark, 0));
    limb.setColorAt(1.0, withAlpha(palette.dark, 190));
    p.setBrush(limb);
    p.drawEllipse(c, r, r);
}

void redDwarf(QPainter &p, ArtRandom &rng, double size, const Palette &palette)
{
    const QPointF c(size / 2, size / 2);
    const double r = size * 0.27;
    photosphere(p, c, r, palette);
    clipToDisc(p, c, r);
    // The spot area is given as 0.8 r rather than r.
    blotches(p, rng, c, r * 0.8, 4, palette.dark, 130, 0.06, 0.12);
}

void whiteDwarf(QPainter &p, ArtRandom &, double size, const Palette &palette)
{
    const QPointF c(size / 2, size / 2);
    glow(p, c, size * 0.42, withAlpha(palette.light, 110));
    photosphere(p, c, size * 0.2, palette);
}

void neutronStar(QPainter &p, ArtRandom &, double size, const Palette &palette)
{
    const QPointF c(size / 2, size / 2);
    glow(p, c, size * 0.5, withAlpha(palette.dark, 110));
    glow(p, c, size * 0.1, withAlpha(palette.base, 130));
    // The two beams of a pulsar, faint along the spin axis.
    p.save();
    p.translate(c);
    p.rotate(-35);
    // After the -35 degree rotation, side -1 and 1 send the beams along the rotated y axis in
    // opposite directions; each is a trapezoid 0.024 size wide at the star and 0.06 size wide 0.48
    // size out, fading to transparent at its tip.
    for (int side : {-1, 1}) {
        QLinearGradient beam(0, 0, 0, side * size * 0.48);
        beam.setColorAt(0, withAlpha(palette.base, 150));
        beam.setColorAt(1, withAlpha(palette.base, 0));
        p.setBrush(beam);
        p.drawPolygon(QPolygonF{QPointF(-size * 0.012, 0), QPointF(-size * 0.03, side * size * 0.48),
                                QPointF(size * 0.03, side * size * 0.48), QPointF(size * 0.012, 0)});
    }
    // Undoes the translate and rotate, so the glow and core below are placed at c in the picture's
    // own coordinates.
    p.restore();
    glow(p, c, size * 0.06, withAlpha(palette.light, 255));
    p.setBrush(QColor::fromRgba(palette.light));
    p.drawEllipse(c, size * 0.03, size * 0.03);
}
