#pragma once

#include <QPlainTextEdit>

#include <string>
#include <vector>

// The orbit-data readout Memo1: speeds, accelerations, distances and energies in white fixed-width
// letters on a translucent plate, read-only, never taking the focus or the mouse.
class OrbitReadout : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int PanelWidth = 230;  // grows to fit the longest line

    explicit OrbitReadout(QWidget *parent = nullptr);
    // New lines; the height follows the text but ends 10 pixels above the view's bottom.
    void showLines(const std::vector<std::string> &lines, int viewportHeight);
};
