/*
 * Draws a preset body's picture by finding its name in a fixed table of looks and choosing by
 * shape. Round bodies get a surface clipped to a disc and then sphere shading. The ringed body is
 * drawn between the back and front halves of its rings. Small moons get a lumpy clipping outline.
 * Stars and spacecraft call their own figure function. The random source is made from the name,
 * and names not in the table get a grey cratered sphere.
 */
#include "BodyArt.h"

#include "SpacecraftArt.h"
#include "StarArt.h"
#include "SurfaceArt.h"

#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

namespace {

// What a whole picture is: a round body with a surface, one with rings, a small irregular moon (long or
// lumpy), or a figure drawn on its own (stars and spacecraft).
enum class Shape { Sphere, Ringed, Elongated, Lumpy, Figure };
using Figure = void (*)(QPainter &p, ArtRandom &rng, double size, const Palette &palette);

// surfaced sets surface and leaves figure null, and figure does the reverse. drawBodyPicture
// decides from shape which of the two it calls.
struct BodyLook {
    std::string_view name;
    Shape shape;
    Surface surface;  // for the bodies with a surface
    Figure figure;    // for Shape::Figure
    Palette palette;
};

constexpr BodyLook surfaced(std::string_view name, Shape shape, Surface surface, Palette palette)
{
    return {name, shape, surface, nullptr, palette};
}

constexpr BodyLook figure(std::string_view name, Figure draw, Palette palette)
{
    return {name, Shape::Figure, nullptr, draw, palette};
}

// Palettes are 0xAARRGGBB values. For the figures, the three colours are used however each figure
// function uses them. A preset finds its look only if its name matches exactly; any other name
// gets Plain.
constexpr std::array<BodyLook, 28> Looks{{
    figure("Sun", sunStar, {0xFFFFD23A, 0xFFFF8C00, 0xFFFFFBE0}),
    surfaced("Mercury", Shape::Sphere, rayedSurface, {0xFF6A6A6A, 0xFF424242, 0xFFF4F4F0}),
    surfaced("Venus", Shape::Sphere, cloudSurface, {0xFFF2E4B4, 0xFFE0C890, 0xFFFBF3DC}),
    surfaced("Earth", Shape::Sphere, earthSurface, {0xFF1E5BB8, 0xFF2E7D32, 0xFFFFFFFF}),
    surfaced("Moon", Shape::Sphere, mariaSurface, {0xFFC4C4C0, 0xFF6E6C68, 0xFFF0F0EC}),
    surfaced("Mars", Shape::Sphere, marsSurface, {0xFFC1440E, 0xFF7A2A0A, 0xFFF4ECE6}),
    surfaced("Jupiter", Shape::Sphere, jovianSurface, {0xFFD8B48A, 0xFF9C6B43, 0xFFF2E6D2}),
    surfaced("Saturn", Shape::Ringed, beltSurface, {0xFFE3CB8F, 0xFFB8965A, 0xFFF3E6C0}),
    surfaced("Uranus", Shape::Sphere, cloudSurface, {0xFF9FE3E8, 0xFF86CFD6, 0xFFC2F2F4}),
    surfaced("Neptune", Shape::Sphere, cloudSurface, {0xFF3F6FE0, 0xFF26459E, 0xFF7CA2F2}),
    surfaced("Pluto", Shape::Sphere, heartSurface, {0xFFCDAF8E, 0xFF7E5B43, 0xFFF1E6DA}),
    figure("Satellite", satellite, {0xFFD4A017, 0xFF1F3C88, 0xFFC0C0C0}),
    surfaced("Phobos", Shape::Elongated, stickneySurface, {0xFF5E544A, 0xFF332C26, 0xFF8A7F72}),
    surfaced("Deimos", Shape::Lumpy, smoothSurface, {0xFFA8957E, 0xFF6E5E4E, 0xFFC8B8A2}),
    figure("Space Probe", probe, {0xFFE8E8E8, 0xFF8A6A20, 0xFFFFFFFF}),
    figure("Rocket", rocket, {0xFFF2F2F2, 0xFFD32F2F, 0xFFFFB300}),
    surfaced("Charon", Shape::Sphere, redPoleSurface, {0xFFB4B0AC, 0xFF7A3A20, 0xFFCECAC6}),
    surfaced("Ceres", Shape::Sphere, brightSpotSurface, {0xFF929296, 0xFF66666A, 0xFFB8B8BC}),
    surfaced("Eris", Shape::Sphere, smoothSurface, {0xFFF2F2F4, 0xFFC8CACE, 0xFFFFFFFF}),
    surfaced("Dysnomia", Shape::Sphere, smoothSurface, {0xFF2C2826, 0xFF181615, 0xFF48423E}),
    figure("Red Dwarf", redDwarf, {0xFFD02A18, 0xFF7A0C04, 0xFFFF7A50}),
    figure("Red Supergiant", redSupergiant, {0xFFF06A30, 0xFF9A2008, 0xFFFFB070}),
    surfaced("Europa", Shape::Sphere, crackedIceSurface, {0xFFF0E8DA, 0xFF8E3E1C, 0xFFFFFFFF}),
    surfaced("Io", Shape::Sphere, volcanicSurface, {0xFFF0D860, 0xFFA0501A, 0xFFFFF4B0}),
    surfaced("Ganymede", Shape::Sphere, groovedSurface, {0xFFB8AE9E, 0xFF6A5E52, 0xFFEAE4DA}),
    surfaced("Callisto", Shape::Sphere, speckledSurface, {0xFF574A3C, 0xFF372E26, 0xFFF0EAE0}),
    figure("White Dwarf", whiteDwarf, {0xFFF4F8FF, 0xFFC8D8F4, 0xFFFFFFFF}),
    figure("Neutron Star", neutronStar, {0xFF9AB8FF, 0xFF3050FF, 0xFFFFFFFF}),
}};

// lookOf returns a reference to this fallback, so it must live at namespace scope and outlive
// every call.
constexpr BodyLook Plain = surfaced("", Shape::Sphere, crateredSurface, {0xFF909090, 0xFF505050, 0xFFC0C0C0});

void sphere(QPainter &p, ArtRandom &rng, QPointF c, double r, const BodyLook &look)
{
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    p.save();
    // Clipping to the disc lets the surface painters scatter marks past the edge. The shading
    // after them then fills exactly the disc.
    p.setClipPath(disc);
    look.surface(p, rng, c, r, look.palette);
    shade(p, c, r);
    p.restore();
}

void ringHalf(QPainter &p, QPointF c, double r, const Palette &palette, bool front)
{
    p.save();
    p.translate(c);
    p.rotate(-18);
    // After the translate and rotate, y > 0 is the near half of the tilted ring. The near half is
    // drawn after the planet and covers it; the far half is drawn before and is hidden by it.
    p.setClipRect(front ? QRectF(-3 * r, 0, 6 * r, 3 * r) : QRectF(-3 * r, -3 * r, 6 * r, 3 * r));
    // Each pair is an outer radius in planet radii and an alpha. The 1.78 entry strokes black at
    // zero alpha, which paints nothing, so the band between the 2.0 and 1.7 rings stays open.
    const std::array<std::pair<double, int>, 5> rings{{{2.15, 90}, {2.0, 200}, {1.78, 0}, {1.7, 230}, {1.45, 150}}};
    p.setBrush(Qt::NoBrush);
    for (const auto &[outer, alpha] : rings) {
        p.setPen(QPen(withAlpha(alpha == 0 ? 0xFF000000 : palette.dark, alpha), r * 0.12));
        // The vertical radius is 0.3 of the horizontal, so the rings are seen at a slant.
        p.drawEllipse(QPointF(), r * outer, r * outer * 0.3);
    }
    p.restore();
}

// A moon too small to pull itself round: a lumpy outline, longer than wide by aspect, turned a little.
QPainterPath moonletOutline(ArtRandom &rng, QPointF c, double r, double aspect)
{
    // Amplitudes shrink as 1/(k+1). At the largest draw they are 0.09, 0.045, 0.03 and 0.0225, so
    // the lumps together stay under about 0.19 r.
    std::array<std::pair<double, double>, 4> lumps{};  // amplitude and phase of the 2nd to 5th harmonic
    for (size_t k = 0; k < lumps.size(); ++k)
        lumps[k] = {rng.uniform(0.03, 0.09) / double(k + 1), rng.uniform(0, 2 * std::numbers::pi)};
    QPainterPath outline;
    // The loop takes 121 points; the last one repeats angle 0, which closes the outline.
    for (int i = 0; i <= 120; ++i) {
        const double a = i * 2 * std::numbers::pi / 120;
        double radius = r;
        for (size_t k = 0; k < lumps.size(); ++k)
            radius += r * lumps[k].first * std::cos(double(k + 2) * a + lumps[k].second);
        // Stretching x by aspect makes the moon longer than it is tall, before the whole outline
        // is turned by 20 degrees.
        const QPointF at(radius * aspect * std::cos(a), radius * std::sin(a));
        i == 0 ? outline.moveTo(at) : outline.lineTo(at);
    }
    return QTransform().translate(c.x(), c.y()).rotate(-20).map(outline);
}

void moonlet(QPainter &p, ArtRandom &rng, double size, double aspect, const BodyLook &look)
{
    const QPointF c(size / 2, size / 2);
    // Example: size 256 and aspect 1.45 give r = 107.52 / 1.624 ≈ 66.2, so the long half-axis is
    // about 96 of the 128 pixels from centre to edge.
    const double r = size * 0.42 / (aspect * 1.12);  // the lumps stay inside the picture
    const QPainterPath outline = moonletOutline(rng, c, r, aspect);
    p.save();
    p.setClipPath(outline);
    // The surface and shading use the long half-axis as their radius, so they cover the whole
    // outline, and the clip trims them to it.
    look.surface(p, rng, c, r * aspect, look.palette);
    shade(p, c, r * aspect);
    // The limb darkens all round, also where the outline runs inside the shading disc.
    for (const double width : {0.5, 0.34, 0.18})
        p.strokePath(outline, QPen(QColor(0, 0, 0, 40), r * width));
    p.restore();
}

// The first exact name match in the table wins; otherwise Plain is returned.
const BodyLook &lookOf(std::string_view name)
{
    for (const BodyLook &look : Looks)
        if (look.name == name)
            return look;
    return Plain;
}

}  // namespace

QImage drawBodyPicture(std::string_view name, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    ArtRandom rng(name);
    const BodyLook &look = lookOf(name);
    const QPointF c(size / 2.0, size / 2.0);
    switch (look.shape) {
    case Shape::Sphere:
        // At 256 pixels the radius is about 120, which leaves a small margin.
        sphere(p, rng, c, size * 0.47, look);
        break;
    case Shape::Ringed:
        // The far rings go first, then the planet, then the near rings. The smaller 0.22 radius
        // makes the outermost ring reach 2.15 × 0.22 ≈ 0.47 of the size, as far as a plain sphere.
        ringHalf(p, c, size * 0.22, look.palette, false);
        sphere(p, rng, c, size * 0.22, look);
        ringHalf(p, c, size * 0.22, look.palette, true);
        break;
    case Shape::Elongated:
        moonlet(p, rng, size, 1.45, look);
        break;
    case Shape::Lumpy:
        moonlet(p, rng, size, 1.3, look);
        break;
    case Shape::Figure:
        // Each figure places itself in the whole square. Some leave transforms on the painter,
        // which is not used again afterwards.
        look.figure(p, rng, size, look.palette);
        break;
    }
    return image;
}
