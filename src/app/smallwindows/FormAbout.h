#pragma once

#include <QDialog>
#include <QUrl>

class QLabel;
class QPushButton;

// "About Zentavo": the program's picture, name and version and the maker's web address, which opens in
// the system browser. Made on each opening, shown modally, freed when closed.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    TAboutForm(const QUrl &makerAddress, QWidget *mainWindow);

    QLabel *Picture;
    QLabel *Label1;  // "Zentavo"
    QLabel *Label2;  // the version
    QLabel *Label4;  // the maker's web address
    QPushButton *Button1;

    void Button1Click();
    void Label4Click();

private:
    void FormCreate(QWidget *mainWindow);

    QUrl m_makerAddress;
};

// "About...": the window over mainWindow, modally, with the address of about.ini.
void MnAboutClick(QWidget *mainWindow);
