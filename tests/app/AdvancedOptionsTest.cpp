#include "AppFixture.h"

#include "app/dialogs/FormOptions.h"
#include "app/simulation/SimulationControls.h"
#include "core/EnergyError.h"
#include "core/RunLoop.h"
#include "render/GradientCircle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

using coretest::bodyRow;

// A prepared Sun and Earth with the dialog opened on it as the menu entry does.
class AdvancedOptionsTest : public AppStateTest {
protected:
    void SetUp() override
    {
        state.SimulationData.InterMedPosInterval = 86400.0f;
        state.SimulationData.ArrowScaleCorrection = 1.0f;
        state.SimulationData.Options.ShowFieldLines = true;
        ASSERT_TRUE(prepare(sunAndEarth()));
    }
    ~AdvancedOptionsTest() override { delete dialog; }

    TOptionsForm &open(bool fieldOptionsEnabled = true)
    {
        delete dialog;
        dialog = new TOptionsForm(state, fieldOptionsEnabled);
        dialog->show();
        return *dialog;
    }
    void type(QLineEdit *edit, const QString &text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // OK as the user clicks it; a closing dialog is freed once the event loop comes round.
    void pressOK()
    {
        QTest::mouseClick(dialog->BtnOK, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QPointer<TOptionsForm> dialog;
};

TEST_F(AdvancedOptionsTest, ShowsTheLiveSettingsInTheirForms)
{
    TOptionsForm &form = open();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Advanced Options"));
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("8.64E4"));
    EXPECT_EQ(form.Edit2->text(), QStringLiteral("6.67E-11"));
    EXPECT_EQ(form.SpinBox1->value(), 1.0);
    EXPECT_EQ(form.SpinBox1->minimum(), 0.2);
    EXPECT_EQ(form.SpinBox1->maximum(), 3.0);
    EXPECT_EQ(form.SpinBox1->singleStep(), 0.2);
    ASSERT_EQ(form.GridPerDraw->rowCount(), 2);
    EXPECT_EQ(form.GridPerDraw->item(1, 1)->text(), QStringLiteral("Earth"));
    EXPECT_TRUE(form.periodicPositionBox(0)->isChecked());
    EXPECT_TRUE(form.CheckBox2->isChecked());
    EXPECT_FALSE(form.CheckBox3->isChecked());
    EXPECT_EQ(form.GridPerDraw->width(), 152);
    EXPECT_EQ(form.GridPerDraw->height(), 2 * 26);
    EXPECT_EQ(form.size(), QSize(290, 2 * 26 + 465 + TOptionsForm::IntegratorSectionHeight));
}

TEST_F(AdvancedOptionsTest, ALoneBodyWithoutPictureShowsItsShadedDiscInAOneRowGrid)
{
    TCelObjData nonesuch = bodyRow("Nonesuch", 1e20, 100, {0, 0, 0});
    nonesuch.aColor = 0xFF3366CC;
    ASSERT_TRUE(prepare({nonesuch}));
    TOptionsForm &form = open();
    EXPECT_EQ(form.GridPerDraw->height(), 26);
    EXPECT_EQ(form.height(), 491 + TOptionsForm::IntegratorSectionHeight);
    auto *picture = qobject_cast<QLabel *>(form.GridPerDraw->cellWidget(0, 0));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixmap().toImage(), TSphere2D::Render(26, 0xFF3366CC));
}

TEST_F(AdvancedOptionsTest, ArrowFactorsFollowTheCorrectionOnceAndOnlyOnce)
{
    const TCelObjCollection &c = state.collection();
    const float acc = c.AccArrowScaleFactor, vel = c.VelArrowScaleFactor;
    ASSERT_GT(acc, 0.0f);
    open();
    for (int step = 0; step < 5; ++step)
        QTest::keyClick(dialog->SpinBox1, Qt::Key_Up);
    ASSERT_EQ(dialog->SpinBox1->text(), QStringLiteral("2.0"));
    pressOK();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(c.AccArrowScaleFactor, 2.0f * acc);
    EXPECT_EQ(c.VelArrowScaleFactor, 2.0f * vel);
    EXPECT_EQ(c.ArrowScaleCorrection, 2.0f);
    EXPECT_EQ(state.SimulationData.ArrowScaleCorrection, 2.0f);

    open();
    EXPECT_EQ(dialog->SpinBox1->value(), 2.0);
    pressOK();
    EXPECT_EQ(c.AccArrowScaleFactor, 2.0f * acc);
    EXPECT_EQ(c.VelArrowScaleFactor, 2.0f * vel);

    open();
    dialog->SpinBox1->setValue(1.0);
    pressOK();
    EXPECT_EQ(c.AccArrowScaleFactor, acc);
    EXPECT_EQ(c.VelArrowScaleFactor, vel);
}

TEST_F(AdvancedOptionsTest, OkWithoutChangesLeavesEveryValueAsItWas)
{
    // Values the dialog's short forms cannot show exactly, and a step constant the buttons have tuned.
    TCelObjCollection &c = state.collection();
    c.InterMedPosInterval = state.SimulationData.InterMedPosInterval = 123456.7f;
    c.G = state.SimulationData.G = 6.674301e-11;
    SetOption(state, &TCollectionOptions::VarDt, true);
    ChangeDeltaT(state, DeltaTChange::Increase);
    const TSimulationData setup = state.SimulationData;
    const double constant = c.DeltaTConstant;
    const float acc = c.AccArrowScaleFactor, vel = c.VelArrowScaleFactor;
    const TCollectionOptions options = c.Options;

    open();
    EXPECT_EQ(dialog->Edit1->text(), QStringLiteral("1.235E5"));
    pressOK();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(c.InterMedPosInterval, 123456.7f);
    EXPECT_EQ(c.G, 6.674301e-11);
    EXPECT_EQ(c.DeltaTConstant, constant);
    EXPECT_EQ(c.AccArrowScaleFactor, acc);
    EXPECT_EQ(c.VelArrowScaleFactor, vel);
    EXPECT_EQ(c.Options, options);
    EXPECT_EQ(state.SimulationData.InterMedPosInterval, setup.InterMedPosInterval);
    EXPECT_EQ(state.SimulationData.G, setup.G);
    EXPECT_EQ(state.SimulationData.DeltaTConstant, setup.DeltaTConstant);
}

// The box lists the integrators in their order and shows the one in force; OK writes the choice into
// the collection, which the next tick runs, and into the set-up, which saving keeps.
TEST_F(AdvancedOptionsTest, TheIntegratorChosenRunsFromTheNextTickAndIsKept)
{
    TOptionsForm &form = open();
    ASSERT_EQ(form.IntegratorBox->count(), 2);
    EXPECT_EQ(form.IntegratorBox->itemText(0), QStringLiteral("Standard (first order)"));
    EXPECT_EQ(form.IntegratorBox->itemText(1), QStringLiteral("High accuracy (fourth order)"));
    EXPECT_EQ(form.IntegratorBox->currentIndex(), 0);
    EXPECT_EQ(form.IntegratorBox->accessibleName(), QStringLiteral("Integrator"));
    form.IntegratorBox->setFocus();
    QTest::keyClick(form.IntegratorBox, Qt::Key_Down);
    pressOK();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(state.collection().Integrator, IntegratorScheme::Symplectic4);
    EXPECT_EQ(state.SimulationData.Integrator, IntegratorScheme::Symplectic4);
    EXPECT_EQ(open().IntegratorBox->currentIndex(), 1);
}

// A new G changes the potential energy on purpose: the energy error keeps only what the steps lost.
TEST_F(AdvancedOptionsTest, ANewGMovesTheStartEnergyAlong)
{
    TCelObjCollection &c = state.collection();
    for (int tick = 0; tick < 5; ++tick)
        RunTick(c);
    const double lost = TotalEnergy(c) - c.StartEnergy;
    type(open().Edit2, QStringLiteral("7E-11"));
    pressOK();
    ASSERT_EQ(c.G, 7e-11);
    EXPECT_NEAR(TotalEnergy(c) - c.StartEnergy, lost, 1e-6 * std::fabs(TotalEnergy(c)));
}

TEST_F(AdvancedOptionsTest, AnInvalidGKeepsGAndTheStepConstantWhileTheRestApplies)
{
    TCelObjCollection &c = state.collection();
    const double g = c.G, constant = c.DeltaTConstant;
    const float vel = c.VelArrowScaleFactor;
    open();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    type(dialog->Edit1, QStringLiteral("1000"));
    type(dialog->Edit2, QStringLiteral("6.67E-1l"));
    dialog->CheckBox1->setChecked(true);
    dialog->SpinBox1->setValue(2.0);
    dialog->periodicPositionBox(1)->setChecked(false);
    dialog->CheckBox3->setChecked(true);
    QSignalSpy applied(dialog.data(), &TOptionsForm::applied);
    pressOK();

    ASSERT_FALSE(dialog.isNull()) << "the dialog stays open";
    EXPECT_EQ(applied.count(), 1) << "the field view takes what was applied";
    EXPECT_EQ(sink.only(), GNotANumberMessage);
    EXPECT_EQ(sink.messages[0].kind, MessageSink::Kind::Error);
    EXPECT_EQ(dialog->focusWidget(), dialog->Edit2);
    EXPECT_EQ(c.G, g);
    EXPECT_EQ(c.DeltaTConstant, constant);
    EXPECT_EQ(state.SimulationData.G, g);
    EXPECT_EQ(c.InterMedPosInterval, 1000.0f);
    EXPECT_EQ(state.SimulationData.InterMedPosInterval, 1000.0f);
    EXPECT_TRUE(c.Options.ShowLineFromCM && state.SimulationData.Options.ShowLineFromCM);
    EXPECT_TRUE(c.Options.ShowEquipots && state.SimulationData.Options.ShowEquipots);
    EXPECT_EQ(c.VelArrowScaleFactor, 2.0f * vel);
    EXPECT_FALSE(c.AllCelObj[1].ShowIMPos);
    EXPECT_FALSE(state.PeriodicPositionFlags[1]);
    EXPECT_TRUE(state.PeriodicPositionFlags[0]);

    // Mended, OK closes; the settings applied before are not applied a second time.
    type(dialog->Edit2, QStringLiteral("1,334E-10"));
    pressOK();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(c.G, 1.334e-10);
    EXPECT_EQ(state.SimulationData.G, 1.334e-10);
    EXPECT_NEAR(c.DeltaTConstant, constant / std::sqrt(2.0), constant * 1e-12);
    EXPECT_EQ(state.SimulationData.DeltaTConstant, c.DeltaTConstant);
    EXPECT_EQ(c.VelArrowScaleFactor, 2.0f * vel);
}

struct RefusedEntry {
    const char *interval;
    const char *g;
    std::vector<std::string> messages;
    QString focus;
};

class AdvancedOptionsRefusals : public AdvancedOptionsTest, public ::testing::WithParamInterface<RefusedEntry> {};

// The run loop divides by the interval in whole seconds and the step constant takes the root of G: such
// values are refused with their message, and the old ones stay.
TEST_P(AdvancedOptionsRefusals, KeepTheOldValuesAndTheDialogOpen)
{
    const RefusedEntry &entry = GetParam();
    const TCelObjCollection &c = state.collection();
    const double g = c.G, constant = c.DeltaTConstant;
    open();
    type(dialog->Edit1, QString::fromLatin1(entry.interval));
    type(dialog->Edit2, QString::fromLatin1(entry.g));
    pressOK();
    ASSERT_FALSE(dialog.isNull());
    std::vector<std::string> shown;
    for (const auto &message : sink.messages)
        shown.push_back(message.text);
    EXPECT_EQ(shown, entry.messages);
    EXPECT_EQ(dialog->focusWidget()->objectName(), entry.focus);
    EXPECT_EQ(c.InterMedPosInterval, 86400.0f);
    EXPECT_EQ(state.SimulationData.InterMedPosInterval, 86400.0f);
    EXPECT_EQ(c.G, g);
    EXPECT_EQ(c.DeltaTConstant, constant);
}

INSTANTIATE_TEST_SUITE_P(
    AdvancedOptions, AdvancedOptionsRefusals,
    ::testing::Values(RefusedEntry{"0.4", "6.67E-11", {IntervalTooShortMessage}, "Edit1"},
                      RefusedEntry{"0", "6.67E-11", {IntervalTooShortMessage}, "Edit1"},
                      RefusedEntry{"-86400", "6.67E-11", {IntervalTooShortMessage}, "Edit1"},
                      RefusedEntry{"1E39", "6.67E-11", {IntervalNotANumberMessage}, "Edit1"},
                      RefusedEntry{"8.64E4", "0", {GNotPositiveMessage}, "Edit2"},
                      RefusedEntry{"8.64E4", "-6.67E-11", {GNotPositiveMessage}, "Edit2"},
                      RefusedEntry{"a day", "", {IntervalNotANumberMessage, GNotANumberMessage}, "Edit2"}));

TEST_F(AdvancedOptionsTest, AnElevenBodySetupWritesOnlyTheTenFlagsThereAre)
{
    std::vector<TCelObjData> bodies;
    for (int i = 0; i < 11; ++i)
        bodies.push_back(bodyRow("Body" + std::to_string(i), 1e24, 1000, {1e6 * i, 0, 0}));
    ASSERT_TRUE(prepare(bodies));
    open();
    ASSERT_EQ(dialog->GridPerDraw->rowCount(), 11);
    for (int row : {0, 9, 10})
        dialog->periodicPositionBox(row)->setChecked(false);
    pressOK();
    const auto &c = state.collection();
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(c.AllCelObj[size_t(i)].ShowIMPos, i != 0 && i != 9 && i != 10) << i;
    for (int i = 0; i < ProgramState::PeriodicFlagCount; ++i)
        EXPECT_EQ(state.PeriodicPositionFlags[size_t(i)], i != 0 && i != 9) << i;
}

TEST_F(AdvancedOptionsTest, FieldSwitchesAreOnlyOfferedWithTheFieldBoxAndKeptWhenNot)
{
    open(false);
    EXPECT_FALSE(dialog->Label7->isEnabled());
    EXPECT_FALSE(dialog->CheckBox2->isEnabled());
    EXPECT_FALSE(dialog->CheckBox2->isChecked());
    EXPECT_FALSE(dialog->CheckBox3->isEnabled());
    pressOK();
    // What the set-up holds comes back when the set-up is planar again.
    EXPECT_TRUE(state.collection().Options.ShowFieldLines);
    EXPECT_TRUE(state.SimulationData.Options.ShowFieldLines);

    open(true);
    EXPECT_TRUE(dialog->CheckBox2->isEnabled());
    dialog->CheckBox2->setChecked(false);
    pressOK();
    EXPECT_FALSE(state.collection().Options.ShowFieldLines);
    EXPECT_FALSE(state.SimulationData.Options.ShowFieldLines);
}

TEST_F(AdvancedOptionsTest, CancelAppliesNothing)
{
    open();
    type(dialog->Edit1, QStringLiteral("1000"));
    dialog->CheckBox1->setChecked(true);
    dialog->SpinBox1->setValue(3.0);
    QTest::mouseClick(dialog->BtnCancel, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(state.collection().InterMedPosInterval, 86400.0f);
    EXPECT_FALSE(state.collection().Options.ShowLineFromCM);
    EXPECT_EQ(state.collection().ArrowScaleCorrection, 1.0f);
}

// The themes are style sheets on the main window: every control of the dialog takes them.
TEST_F(AdvancedOptionsTest, AStyleSheetOnTheMainWindowRestylesTheDialog)
{
    QWidget mainWindow;
    mainWindow.setStyleSheet(QStringLiteral("QDialog { background: #203040; } QLineEdit { background: #405060; }"
                                            "QTableWidget { background: #607080; }"));
    dialog = new TOptionsForm(state, true, &mainWindow);
    const QImage picture = dialog->grab().toImage();
    const auto colourIn = [&](QWidget *control) {
        return picture.pixelColor(control->mapTo(dialog.data(), QPoint(6, control->height() / 2)));
    };
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(0x203040));
    EXPECT_EQ(colourIn(dialog->Edit1), QColor(0x405060));
    EXPECT_EQ(colourIn(dialog->Edit2), QColor(0x405060));
    EXPECT_EQ(picture.pixelColor(dialog->GridPerDraw->mapTo(dialog.data(), QPoint(60, 2))), QColor(0x607080));
}

} // namespace
