#include "AppFixture.h"
#include "tests/TestCaseNames.h"

#include "app/dialogs/ChangeVelocities.h"
#include "core/EnergyError.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <cstring>

namespace {

using coretest::bodyRow;

// Three bodies A, B, C far apart; each test gives them the velocities it needs and opens the dialog.
class ChangeVelocitiesTest : public AppStateTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(prepare({bodyRow("A", 1e24, 1000, {0, 0, 0}), bodyRow("B", 2e24, 1000, {1e6, 0, 0}),
                             bodyRow("C", 3e24, 1000, {0, 1e6, 0})}));
    }
    ~ChangeVelocitiesTest() override { delete dialog; }

    TCelObjCollection &c() { return state.collection(); }
    TFormChangeVel &open()
    {
        dialog = new TFormChangeVel(c(), state.locale);
        dialog->show();
        return *dialog;
    }
    QStringList texts() const
    {
        return {dialog->Editv->text(), dialog->Editvx->text(), dialog->Editvy->text(), dialog->Editvz->text()};
    }
    void type(QLineEdit *edit, const QString &text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // Types a speed and presses Enter, which leaves it as far as the components are concerned.
    void typeSpeed(const QString &text)
    {
        type(dialog->Editv, text);
        QTest::keyClick(dialog->Editv, Qt::Key_Return);
    }
    // A relative velocity of (0, -20, 0), with the focus in the speed edit of the active dialog.
    void openOnASpeedOf20InTheSpeedEdit()
    {
        c().AllCelObj[0].v = {0, -20, 0};
        c().AllCelObj[1].v = {0, 0, 0};
        open();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        dialog->Editv->setFocus(Qt::TabFocusReason);
    }
    void click(QPushButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool sameBits(const TVelArray &before) const
    {
        const TVelArray now = SavedVelocitiesOf(state.collection());
        return now.size() == before.size() && std::memcmp(now.data(), before.data(), sizeof(TMYPoint3D) * now.size()) == 0;
    }

    QPointer<TFormChangeVel> dialog;
};

TEST_F(ChangeVelocitiesTest, OpensOnTheFirstBodyRelativeToTheSecondAndOffersTheOthersAsReferences)
{
    c().AllCelObj[0].v = {30, 40, 0};
    c().AllCelObj[1].v = {0, 0, 0};
    c().AllCelObj[2].v = {0, 0, 12};
    TFormChangeVel &form = open();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Change velocities"));
    EXPECT_EQ(form.size(), QSize(494, 290));
    EXPECT_EQ(form.ComboBox1->count(), 3);
    EXPECT_EQ(form.ComboBox1->currentText(), QStringLiteral("A"));
    EXPECT_EQ(form.ComboBox2->currentText(), QStringLiteral("B"));
    EXPECT_EQ(texts(), (QStringList{"50.0", "30.0", "40.0", "0"}));
    EXPECT_EQ(form.prevSpeed(), 50.0f);
    EXPECT_EQ(form.BtnUpdate->toolTip(), QStringLiteral("Update velocity of A with respect to B"));

    form.ComboBox1->setCurrentIndex(1);
    ASSERT_EQ(form.ComboBox2->count(), 2);
    EXPECT_EQ(form.ComboBox2->itemText(0), QStringLiteral("A"));
    EXPECT_EQ(form.ComboBox2->itemText(1), QStringLiteral("C"));
    EXPECT_EQ(form.ComboBox2->currentText(), QStringLiteral("A"));
    EXPECT_EQ(texts(), (QStringList{"50.0", "-30.0", "-40.0", "0"}));

    form.ComboBox2->setCurrentIndex(1);
    EXPECT_EQ(texts(), (QStringList{"12.0", "0", "0", "-12.0"}));
    EXPECT_EQ(form.prevSpeed(), 12.0f);
    EXPECT_EQ(form.BtnUpdate->toolTip(), QStringLiteral("Update velocity of B with respect to C"));
}

TEST_F(ChangeVelocitiesTest, ANewSpeedScalesTheComponentsInProportion)
{
    c().AllCelObj[0].v = {3, 4, 0};
    c().AllCelObj[1].v = {0, 0, 0};
    open();
    EXPECT_EQ(texts(), (QStringList{"5.00", "3.00", "4.00", "0"}));
    typeSpeed(QStringLiteral("10"));
    EXPECT_EQ(texts(), (QStringList{"10", "6.00", "8.00", "0"}));
    EXPECT_EQ(dialog->prevSpeed(), 10.0f);
    EXPECT_TRUE(sink.messages.empty());

    click(dialog->BtnUpdate);
    EXPECT_TRUE(dialog.isNull());
    const TMYPoint3D relative = RelativeVelocity(c(), 0, 1);
    EXPECT_NEAR(relative.X, 6.0, 1e-12);
    EXPECT_NEAR(relative.Y, 8.0, 1e-12);
    EXPECT_EQ(relative.Z, 0.0);
}

TEST_F(ChangeVelocitiesTest, FromRestTheWholeSpeedGoesAlongX)
{
    for (auto &body : c().AllCelObj)
        body.v = {5, -2, 1};
    open();
    EXPECT_EQ(texts(), (QStringList{"0", "0", "0", "0"}));
    typeSpeed(QStringLiteral("7"));
    EXPECT_EQ(texts(), (QStringList{"7", "7.00", "0", "0"}));
}

TEST_F(ChangeVelocitiesTest, LeavingTheSpeedEditByTabScalesTheComponents)
{
    openOnASpeedOf20InTheSpeedEdit();
    type(dialog->Editv, QStringLiteral("4e7"));
    QTest::keyClick(dialog->Editv, Qt::Key_Tab);
    EXPECT_NE(dialog->focusWidget(), dialog->Editv);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, MessageSink::Kind::Warning);
    EXPECT_EQ(sink.messages[0].text, LightSpeedWarning);
    EXPECT_EQ(texts(), (QStringList{"4e7", "0", "-4.00E7", "0"}));
}

// Enter and then Tab out of the speed edit, as a user confirms a typed speed and moves on.
struct SpeedLeftTwice {
    const char *what;
    QString typed;
    std::vector<std::string> messages;
    QStringList texts;  // v, vx, vy, vz afterwards
};

class SpeedEditLeftTwice : public ChangeVelocitiesTest, public ::testing::WithParamInterface<SpeedLeftTwice> {};

TEST_P(SpeedEditLeftTwice, WarnsOnceForAValueAndRefusesEveryLeavingWithNoNumber)
{
    openOnASpeedOf20InTheSpeedEdit();
    typeSpeed(GetParam().typed);
    QCoreApplication::processEvents();
    QTest::keyClick(dialog->Editv, Qt::Key_Tab);
    QCoreApplication::processEvents();
    std::vector<std::string> messages;
    for (const auto &message : sink.messages)
        messages.push_back(message.text);
    EXPECT_EQ(messages, GetParam().messages);
    EXPECT_EQ(texts(), GetParam().texts);
}

const std::string NoNumber1e40 = "1e40 is not a valid number.", NoNumberMinus1e40 = "-1e40 is not a valid number.";

INSTANTIATE_TEST_SUITE_P(
    ChangeVelocities, SpeedEditLeftTwice,
    ::testing::Values(
        SpeedLeftTwice{"faster than a tenth of light", "4e7", {LightSpeedWarning}, {"4e7", "0", "-4.00E7", "0"}},
        SpeedLeftTwice{"beyond single precision", "1e40", {NoNumber1e40, NoNumber1e40}, {"1e40", "0", "-20.0", "0"}},
        SpeedLeftTwice{"beyond single precision below zero", "-1e40", {NoNumberMinus1e40, NoNumberMinus1e40},
                       {"-1e40", "0", "-20.0", "0"}}),
    NameFromWhat());

TEST_F(ChangeVelocitiesTest, TypedComponentsSetTheRelativeVelocityAndTheCentreOfMassComesToRest)
{
    open();
    type(dialog->Editvx, QStringLiteral("1"));
    type(dialog->Editvy, QStringLiteral("2"));
    type(dialog->Editvz, QStringLiteral("2"));
    QPointer<QLineEdit> speed = dialog->Editv;
    QTest::mouseClick(dialog->BtnUpdate, Qt::LeftButton);
    EXPECT_EQ(speed->text(), QStringLiteral("3.00"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());

    const TMYPoint3D relative = RelativeVelocity(c(), 0, 1);
    EXPECT_NEAR(relative.X, 1.0, 1e-12);
    EXPECT_NEAR(relative.Y, 2.0, 1e-12);
    EXPECT_NEAR(relative.Z, 2.0, 1e-12);
    TMYPoint3D momentum;
    for (const auto &body : c().AllCelObj)
        momentum = momentum + double(body.Mass) * body.v;
    // kg m/s, against momenta of about 1e24 kg x 1 m/s per body.
    EXPECT_LT(momentum.Length(), 1e9);
    // The new kinetic energy is the user's, not an error of the integration.
    EXPECT_LT(EnergyError(c()).value(), 1e-12);
}

TEST_F(ChangeVelocitiesTest, UpdateWithoutTypingKeepsTheExactRelativeVelocity)
{
    c().AllCelObj[0].v = {1022.345678, -12.3456, 0.001234};
    c().AllCelObj[1].v = {0, 0, 0};
    const TMYPoint3D before = RelativeVelocity(c(), 0, 1);
    open();
    EXPECT_EQ(dialog->Editvx->text(), QStringLiteral("1022"));
    click(dialog->BtnUpdate);
    const TMYPoint3D after = RelativeVelocity(c(), 0, 1);
    EXPECT_NEAR(after.X, before.X, 1e-9);
    EXPECT_NEAR(after.Y, before.Y, 1e-9);
    EXPECT_NEAR(after.Z, before.Z, 1e-9);
}

struct BadEntry {
    QString v, vx, vy, vz;
    std::string message;
    QString focus;
};

class ChangeVelocitiesRefusals : public ChangeVelocitiesTest, public ::testing::WithParamInterface<BadEntry> {};

TEST_P(ChangeVelocitiesRefusals, UpdateNamesTheFirstBadEntryAndChangesNoVelocity)
{
    const BadEntry &entry = GetParam();
    const TVelArray before = SavedVelocitiesOf(c());
    open();
    type(dialog->Editv, entry.v);
    type(dialog->Editvx, entry.vx);
    type(dialog->Editvy, entry.vy);
    type(dialog->Editvz, entry.vz);
    click(dialog->BtnUpdate);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(sink.only(), entry.message);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->focusWidget()->objectName(), entry.focus);
    EXPECT_TRUE(sameBits(before));
}

INSTANTIATE_TEST_SUITE_P(ChangeVelocities, ChangeVelocitiesRefusals,
                         ::testing::Values(BadEntry{"1", "1", "x", "1", "x is not a valid number.", "Editvy"},
                                           BadEntry{"1", "", "1", "1", " is not a valid number.", "Editvx"},
                                           BadEntry{"1", "1", "1", "1.2.3", "1.2.3 is not a valid number.", "Editvz"},
                                           BadEntry{"fast", "1", "1", "1", "fast is not a valid number.", "Editv"},
                                           BadEntry{"1e40", "1", "1", "1", "1e40 is not a valid number.", "Editv"},
                                           BadEntry{"-3", "1", "1", "1", NegativeSpeedMessage, "Editv"}));

TEST_F(ChangeVelocitiesTest, CancelPutsBackEveryVelocityBitForBit)
{
    c().AllCelObj[0].v = {0.1, 1.0 / 3.0, -2e-300};
    const TVelArray before = SavedVelocitiesOf(c());
    const double startEnergy = c().StartEnergy;
    open();
    dialog->ComboBox1->setCurrentIndex(2);
    typeSpeed(QStringLiteral("123.456"));
    type(dialog->Editvz, QStringLiteral("9"));
    click(dialog->BtnCancel);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(sameBits(before));
    EXPECT_NEAR(c().StartEnergy, startEnergy, 1e-12 * std::fabs(startEnergy));
}

TEST_F(ChangeVelocitiesTest, BodiesOfTheSameNameStayApart)
{
    ASSERT_TRUE(prepare({bodyRow("Star", 1e30, 1000, {0, 0, 0}), bodyRow("Star", 1e30, 1000, {1e8, 0, 0}),
                         bodyRow("Planet", 1e24, 1000, {0, 1e8, 0})}));
    c().AllCelObj[0].v = {0, 0, 0};
    c().AllCelObj[1].v = {0, 300, 0};
    open();
    EXPECT_EQ(dialog->ComboBox2->currentText(), QStringLiteral("Star"));
    EXPECT_EQ(texts(), (QStringList{"300", "0", "-300", "0"}));
    type(dialog->Editvy, QStringLiteral("-500"));
    click(dialog->BtnUpdate);
    EXPECT_NEAR(RelativeVelocity(c(), 0, 1).Y, -500.0, 1e-9);
}

TEST_F(ChangeVelocitiesTest, ALoneBodyLeavesTheEditsEmptyAndNothingToUpdate)
{
    ASSERT_TRUE(prepare({bodyRow("Sun", 2e30, 7e5, {0, 0, 0})}));
    const TVelArray before = SavedVelocitiesOf(c());
    open();
    EXPECT_EQ(dialog->ComboBox1->count(), 1);
    EXPECT_EQ(dialog->ComboBox2->count(), 0);
    EXPECT_EQ(texts(), (QStringList{"", "", "", ""}));
    EXPECT_FALSE(dialog->BtnUpdate->isEnabled());
    EXPECT_FALSE(dialog->Editv->isEnabled());
    dialog->BtnUpdateClick();
    EXPECT_FALSE(dialog.isNull());
    EXPECT_TRUE(sameBits(before));
}

TEST_F(ChangeVelocitiesTest, AStyleSheetOnTheMainWindowRestylesTheDialog)
{
    QWidget mainWindow;
    mainWindow.setStyleSheet(QStringLiteral("QDialog { background: #203040; } QLineEdit { background: #405060; }"));
    dialog = new TFormChangeVel(c(), state.locale, &mainWindow);
    const QImage picture = dialog->grab().toImage();
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(0x203040));
    for (QLineEdit *edit : {dialog->Editv, dialog->Editvz})
        EXPECT_EQ(picture.pixelColor(edit->mapTo(dialog.data(), QPoint(edit->width() - 4, 4))), QColor(0x405060));
}

TEST_F(ChangeVelocitiesTest, IsOfferedOnlyWhileStoppedAndNotAfterACollision)
{
    EXPECT_TRUE(ChangeVelocitiesAllowed(state));
    state.MainViewport.TimerViewPort.start();
    EXPECT_FALSE(ChangeVelocitiesAllowed(state));
    state.MainViewport.TimerViewPort.stop();
    c().AllCelObj[1].NewPos = c().AllCelObj[0].NewPos;
    EXPECT_FALSE(ChangeVelocitiesAllowed(state));
}

} // namespace
