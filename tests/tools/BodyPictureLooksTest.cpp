#include "PictureMeasures.h"

#include "input/SolarSystemData.h"

#include <gtest/gtest.h>

#include <map>

using namespace PictureMeasures;

namespace {

const std::map<std::string, QImage> &bodyPictures()
{
    static const std::map<std::string, QImage> pictures = [] {
        std::map<std::string, QImage> all;
        for (const TBodyPreset &preset : BodyPresets)
            all[std::string(preset.Name)] =
                load("Objects", QString::fromUtf8(preset.Name.data(), qsizetype(preset.Name.size())) + ".png");
        return all;
    }();
    return pictures;
}

const QImage &body(const std::string &name) { return bodyPictures().at(name); }

// Share of the picture's pixels that glow: visible but less than half opaque.
double glowShare(const QImage &image)
{
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) >= 12 && qAlpha(image.pixel(x, y)) < 128;
    return double(count) / (double(image.width()) * image.height());
}

}  // namespace

TEST(BodyPictureLooks, NoTwoBodiesLookAlikeWhenSeenSmall)
{
    const auto &pictures = bodyPictures();
    ASSERT_EQ(pictures.size(), 28u);
    for (const auto &[name, image] : pictures)
        ASSERT_FALSE(image.isNull()) << name;
    for (auto a = pictures.begin(); a != pictures.end(); ++a)
        for (auto b = std::next(a); b != pictures.end(); ++b)
            EXPECT_GT(smallDifference(a->second, b->second), 12) << a->first << " and " << b->first;
}

TEST(BodyPictureLooks, PhobosAndDeimosAreIrregularWithSkyAroundThem)
{
    for (const char *name : {"Phobos", "Deimos"}) {
        const QImage &image = body(name);
        EXPECT_GT(outlineRatio(image), 1.25) << name << " is not round";
        for (int i = 0; i < image.width(); ++i)
            for (const QPoint edge : {QPoint(i, 0), QPoint(i, image.height() - 1), QPoint(0, i), QPoint(image.width() - 1, i)})
                ASSERT_EQ(qAlpha(image.pixel(edge)), 0) << name << " touches the edge at " << edge.x() << "," << edge.y();
    }
    EXPECT_LT(outlineRatio(body("Moon")), 1.05) << "moons in balance are round";
}

TEST(BodyPictureLooks, RedSupergiantIsLargeBesideASmallSharpRedDwarf)
{
    const QImage &giant = body("Red Supergiant"), &dwarf = body("Red Dwarf");
    EXPECT_GT(coverage(giant), 2 * coverage(dwarf));
    EXPECT_LT(glowShare(dwarf), 0.25 * coverage(dwarf)) << "a sharp edge, not a halo";
}

TEST(BodyPictureLooks, NeutronStarIsATinyPointInABlueGlowUnlikeAWhiteDwarf)
{
    const QImage &neutron = body("Neutron Star"), &whiteDwarf = body("White Dwarf");
    EXPECT_GT(brightShare(neutron, 235), 0.001);
    EXPECT_LT(coverage(neutron), 0.03);
    EXPECT_GT(glowShare(neutron), 0.2);
    const auto [red, green, blue] = meanColour(neutron, QRect(0, 0, neutron.width(), neutron.height() / 4), 12);
    EXPECT_GT(blue, red + 40) << "the glow is blue";
    EXPECT_GT(coverage(whiteDwarf), 5 * coverage(neutron));
}

TEST(BodyPictureLooks, CharonHasARedBrownPole)
{
    const QImage &charon = body("Charon");
    const int w = charon.width();
    const auto [poleRed, poleGreen, poleBlue] = meanColour(charon, QRect(w * 3 / 8, w / 16, w / 4, w / 10));
    const auto [red, green, blue] = meanColour(charon, QRect(w * 3 / 8, w * 7 / 16, w / 4, w / 8));
    EXPECT_GT(poleRed - poleBlue, red - blue + 25);
}
