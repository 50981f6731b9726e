#include "app/smallwindows/UBatteryWarning.h"

#include "app/smallwindows/PowerStatus.h"
#include "app/themes/ThemeLook.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

TFormBatteryWarning::TFormBatteryWarning(const QString &markerFile, QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
    , Memo1(new QPlainTextEdit(this))
    , Button1(new QPushButton(tr("OK"), this))
    , Button2(new QPushButton(tr("Don't show again"), this))
    , m_markerFile(markerFile)
{
    setObjectName(QStringLiteral("FormBatteryWarning"));
    setWindowTitle(QStringLiteral("Zentavo"));
    setAttribute(Qt::WA_DeleteOnClose);
    Memo1->setReadOnly(true);
    Memo1->setAccessibleName(tr("Warning"));
    Memo1->setPlainText(tr("It seems like your computer is running on battery power only.\n"
                           "This may slow down the calculations and graphics in the simulations."));
    QFont font = Memo1->font();
    font.setPointSize(16);
    Memo1->setFont(font);
    Memo1->setWordWrapMode(QTextOption::WordWrap);
    // Wide enough for each of the two lines to stand on one row.
    Memo1->setMinimumWidth(800);
    Memo1->setFixedHeight(90);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TFormBatteryWarning::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormBatteryWarning::Button2Click);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addLayout(buttons);
    ApplyThemeAt(*this, ThemedWindow::BatteryWarning, ThemeMoment::Created);
}

void TFormBatteryWarning::Button1Click() { close(); }

void TFormBatteryWarning::Button2Click()
{
    WriteBatteryMarker(m_markerFile);
    close();
}

QString BatteryMarkerPath(const QString &userFolder) { return userFolder + QStringLiteral("/BW"); }

bool WriteBatteryMarker(const QString &markerFile)
{
    QSaveFile file(markerFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("Y");
    return file.commit();
}

TFormBatteryWarning *ShowBatteryWarningAtStart(const QString &powerSupplyFolder, const QString &markerFile,
                                               QWidget *mainWindow)
{
    if (!IsRunningOnBatteryIn(powerSupplyFolder) || QFileInfo::exists(markerFile))
        return nullptr;
    auto *warning = new TFormBatteryWarning(markerFile, mainWindow);
    warning->adjustSize();
    if (mainWindow)
        warning->move(mainWindow->geometry().center() - warning->rect().center());
    warning->show();
    return warning;
}
