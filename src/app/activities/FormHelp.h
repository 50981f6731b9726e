#pragma once

#include <QWidget>

#include <memory>

class LinkBrowser;
class QTextBrowser;
class QToolButton;

// The help window: the program's manual "Help/Help.html" of the program's data folder, with a Print button; on top,
// not modal, created on first use and reused. Links within the page move through it; web addresses go to the
// desktop's browser; no other link goes anywhere.
class THelpForm : public QWidget {
    Q_OBJECT
public:
    // formScale: the main window's device pixels per logical pixel, for the placement.
    explicit THelpForm(float formScale, QWidget *parent = nullptr);

    bool loadHelp(const QString &file);
    void BtnPrintHelpClick();
    QTextBrowser *HtPanel1() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void followLink(const QString &target);

    float m_formScale;
    LinkBrowser *m_panel;
    QToolButton *m_print;
    QString m_file;
};

// "Help" -> "Help" (F1): shows the help page of dataFolder in form (created when null), sized from the
// screen. Shows "Could not find the help file." and no window when the page is missing. Returns whether shown.
bool MenuTutorialClick(std::unique_ptr<THelpForm> &form, const QString &dataFolder, float formScale,
                       QWidget *parent = nullptr);
