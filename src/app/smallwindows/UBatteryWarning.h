#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

// The warning shown at start on a computer that runs on battery power: two lines, "OK" and "Don't show
// again", which leaves the marker file "BW" so that the warning never returns for this user. It stays
// on top of the main window without blocking it, always in the "Blend" theme.
class TFormBatteryWarning : public QDialog {
    Q_OBJECT
public:
    // markerFile: where "Don't show again" writes its marker.
    TFormBatteryWarning(const QString &markerFile, QWidget *mainWindow);

    QPlainTextEdit *Memo1;
    QPushButton *Button1;  // "OK"
    QPushButton *Button2;  // "Don't show again"

    void Button1Click();
    void Button2Click();

private:
    QString m_markerFile;
};

QString BatteryMarkerPath(const QString &userFolder);
// Creates or replaces the marker (the single character "Y"); false when it could not be written, which
// only means that the warning returns at the next start on battery.
bool WriteBatteryMarker(const QString &markerFile);

// At start: shows the warning, not modally, when the power supplies say battery and the marker is absent.
// Returns the window shown (owned by mainWindow, freed when closed), or nullptr.
TFormBatteryWarning *ShowBatteryWarningAtStart(const QString &powerSupplyFolder, const QString &markerFile,
                                               QWidget *mainWindow);
