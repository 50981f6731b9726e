#include "ViewportPixels.h"

#include "app/field/FieldPanel.h"
#include "app/field/FieldTab.h"
#include "field/GravitationalField.h"
#include "input/InputGrid.h"
#include "render/CameraRoutines.h"
#include "render/DrawtoScreen.h"
#include "render/Viewport2D.h"
#include "tests/core/RecordingSink.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A main view with the Earth in the middle (a 20 px disc) at 1e6 m per pixel, and the field tab's panel
// of the same 800 x 600 size.
class FieldPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        mainView.ObjectsFolder = folder.path();
        TCelObjCollection &c = mainView.MyCelObjCollection;
        c.ScaleFactor = 8e8;
        c.Options.ShowFieldLines = true;
        c.Options.ShowEquipots = true;
        camera.setAngle(0.0f);
        camera.d = 4.8e8f;
        TCelObj2D earth("Earth", 0xFF2080FFu);
        earth.Mass = 5.97e24f;
        earth.Radius = 1e7f;
        earth.ImageScale = 1.0f;
        c.AllCelObj.push_back(std::move(earth));
        SetPrevScreenPositions(camera, c, mainView);
        DrawBodies(camera, c, mainView);
        panel.show();
        panel.drawField(mainView, camera, c);
        panel.finishDrawing();
    }

    void click(QWidget *widget, QPoint p) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, p); }
    QPlainTextEdit &memo() { return *panel.MemoField(); }

    QTemporaryDir folder;
    TViewport2D mainView{TViewport2D::Kind::Main, 800.0f, 600.0f, 1.0f};
    TViewport2D fieldView{TViewport2D::Kind::Field, 800.0f, 600.0f, 1.0f};
    TCamera2D camera;
    FieldPanel panel{fieldView, NumberLocale::point()};
};

} // namespace

TEST_F(FieldPanelTest, ShowsTheDrawnFieldAndAFixedWidthHalfClearReadoutOnClick)
{
    EXPECT_EQ(panel.objectName(), "PanelField");
    EXPECT_EQ(panel.size(), QSize(800, 600));
    const QImage shown = panel.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(shown.pixel(400, 300), fieldView.picture().pixel(400, 300)) << "the body";
    int lit = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            lit += shown.pixel(x, y) == FieldLineColour ? 1 : 0;
    EXPECT_GT(lit, 50 * 100) << "fifty field lines";
    EXPECT_TRUE(memo().isHidden());
    EXPECT_TRUE(memo().isReadOnly());
    EXPECT_TRUE(QFontInfo(memo().font()).fixedPitch());
    EXPECT_EQ(memo().font().pointSize(), 14);
    auto *opacity = qobject_cast<QGraphicsOpacityEffect *>(memo().graphicsEffect());
    ASSERT_NE(opacity, nullptr);
    EXPECT_DOUBLE_EQ(opacity->opacity(), 0.8);

    // 300 px (3e5 km) right of the Earth.
    click(&panel, QPoint(700, 300));
    ASSERT_TRUE(memo().isVisible());
    EXPECT_EQ(memo().toPlainText().split('\n'),
              QStringList({"Field strength: 0.00442 N/kg", "Potential: -1.33E6 J/kg", "Distance to Earth : 3.00E5 km"}));
    // Kept 4 px inside the right edge, every line whole in the font this system has.
    const QRect shownAt = memo().geometry();
    EXPECT_EQ(shownAt.right() + 1, 800 - 4);
    EXPECT_EQ(shownAt.top(), 300);
    EXPECT_GE(shownAt.width(), 340);
    EXPECT_GE(shownAt.height(), 65);
    EXPECT_GE(shownAt.height(), 3 * QFontMetrics(memo().font()).lineSpacing());
    click(&panel, QPoint(300, 590));
    EXPECT_EQ(memo().geometry().bottom() + 1, 600 - 4) << "and 4 px above the bottom edge";
    click(memo().viewport(), QPoint(10, 10));
    EXPECT_TRUE(memo().isHidden()) << "a click on the readout hides it";
}

TEST_F(FieldPanelTest, ClickOnTheBodyHidesTheReadout)
{
    click(&panel, QPoint(100, 100));
    ASSERT_TRUE(memo().isVisible());
    click(&panel, QPoint(408, 300));
    EXPECT_TRUE(memo().isHidden()) << "8 px from the middle of the 20 px picture";
}

TEST_F(FieldPanelTest, TheBodiesShowAtOnceAndTheirLinesOnceTracedOffTheWindowsThread)
{
    panel.drawField(mainView, camera, mainView.MyCelObjCollection);
    // Nothing is painted but by the window's own thread, which has not yet looked at its events.
    EXPECT_TRUE(panel.isDrawing());
    EXPECT_EQ(pixelsOf(fieldView, FieldLineColour), 0);
    EXPECT_NE(fieldView.picture().pixel(400, 300), 0xFF000000u) << "the Earth";
    click(&panel, QPoint(700, 300));
    EXPECT_TRUE(memo().isVisible()) << "the readout answers before the lines are there";
    ASSERT_TRUE(QTest::qWaitFor([this] { return !panel.isDrawing(); }, 60000));
    EXPECT_GT(pixelsOf(fieldView, FieldLineColour), 50 * 100);

    // A drawing cleared or drawn again before its lines arrive never shows them.
    panel.drawField(mainView, camera, mainView.MyCelObjCollection);
    panel.clear();
    EXPECT_FALSE(panel.isDrawing());
    QTest::qWait(50);
    EXPECT_EQ(pixelsOf(fieldView, FieldLineColour), 0);
    mainView.MyCelObjCollection.Options.ShowFieldLines = false;
    panel.drawField(mainView, camera, mainView.MyCelObjCollection);
    mainView.MyCelObjCollection.Options.ShowFieldLines = true;
    panel.drawField(mainView, camera, mainView.MyCelObjCollection);
    panel.finishDrawing();
    EXPECT_GT(pixelsOf(fieldView, FieldLineColour), 50 * 100);
    EXPECT_GT(pixelsOf(fieldView, EquipotentialColour), 0);
}

TEST_F(FieldPanelTest, DrawingAgainOrClearingHidesTheReadout)
{
    click(&panel, QPoint(100, 100));
    panel.drawField(mainView, camera, mainView.MyCelObjCollection);
    EXPECT_TRUE(memo().isHidden());
    click(&panel, QPoint(100, 100));
    panel.clear();
    EXPECT_TRUE(memo().isHidden());
    EXPECT_EQ(fieldView.picture().pixel(550, 308), 0xFF000000u);
    click(&panel, QPoint(100, 100));
    EXPECT_TRUE(memo().isHidden()) << "nothing drawn, nothing to read";
}

TEST(FieldTab, OfferedForPlanarSetUpsAndUsableOnlyWhileStopped)
{
    TCelObjCollection c;
    c.AllCelObj.emplace_back("A", 0xFFFFFFFFu);
    EXPECT_TRUE(FieldCheckBoxEnabled(c));
    c.AllCelObj[0].NewPos.Z = 1e-3;
    EXPECT_FALSE(FieldCheckBoxEnabled(c));
    EXPECT_TRUE(ShowFieldFrom(true, true));
    EXPECT_FALSE(ShowFieldFrom(true, false));
    EXPECT_FALSE(ShowFieldFrom(false, true));
    TCollectionOptions options;
    options.ShowField = true;
    EXPECT_TRUE(FieldTabStateFor(options, false).visible);
    EXPECT_TRUE(FieldTabStateFor(options, false).enabled);
    EXPECT_FALSE(FieldTabStateFor(options, true).enabled);
    options.ShowField = false;
    EXPECT_FALSE(FieldTabStateFor(options, false).visible);
    c.SecondViewport = true;
    EXPECT_TRUE(FieldTabHidesSecondWindow(true, c));
    EXPECT_FALSE(FieldTabHidesSecondWindow(false, c));
    c.SecondViewport = false;
    EXPECT_FALSE(FieldTabHidesSecondWindow(true, c));
}

TEST(FieldTab, FieldCheckBoxRefusesARowOutOfThePlane)
{
    RecordingSink sink;
    TMyGrid grid;
    QCheckBox field;
    grid.setLinkedControls({nullptr, nullptr, &field, nullptr});
    field.setChecked(true);
    FieldCheckBoxClicked(grid, field);
    EXPECT_TRUE(field.isEnabled());
    EXPECT_TRUE(field.isChecked());
    EXPECT_TRUE(sink.messages.empty());

    grid.setCellText(0, TMyGrid::PosZCol, QStringLiteral("1e3"));
    FieldCheckBoxClicked(grid, field);
    EXPECT_FALSE(field.isEnabled());
    EXPECT_FALSE(field.isChecked());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, MessageSink::Kind::Information);
    EXPECT_EQ(sink.messages[0].text, "Can only show the field when all positions are in the xy-plane.");
}
