#include "PictureMeasures.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <set>

using namespace PictureMeasures;

TEST(Starfields, TwelveDifferentDarkFullScreenPictures)
{
    std::set<qint64> sizes;
    for (int i = 1; i <= 12; ++i) {
        const QString name = QStringLiteral("Starfield%1L.jpg").arg(i);
        const QImage field = load("Background", name);
        ASSERT_FALSE(field.isNull()) << name.toStdString();
        EXPECT_EQ(field.size(), QSize(1920, 1080));
        // Bodies must stand out against the sky: no haze brightens a large part of it.
        EXPECT_LT(luminancePercentile(field, 0.9), 18) << name.toStdString();
        sizes.insert(QFileInfo(QDir(QCoreApplication::applicationDirPath()).filePath("Background/" + name)).size());
    }
    EXPECT_EQ(sizes.size(), 12u);
}
