#pragma once

#include <QPlainTextEdit>

#include <string>
#include <vector>

// The look of the readouts over the main view: lines in white fixed-width letters on a translucent plate,
// read-only, never taking the focus or the mouse. The orbit-data readout is one, the Orbit Elements panel
// another.
class ReadoutPlate : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int MinimumWidth = 230;  // grows to fit the longest line
    // White letters on a dark plate that lets the view show through a little: dark enough that the
    // letters stand out as well over a white view.
    static constexpr QRgb TextColour = 0xFFFFFFFF;
    static constexpr QRgb PlateColour = 0xC8282828;

    ReadoutPlate(const QString &name, QWidget *parent);

    // New lines, the plate as large as they need (its size hint); where it goes is its parent's affair,
    // which may give it less.
    void fitLines(const std::vector<std::string> &lines);
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    // Shows the lines; returns the plate's width that fits the longest and the text's height.
    QSize setLines(const std::vector<std::string> &lines);

private:
    // The fixed-width letters at the program's "Text Size".
    void applyTextSize();

    QSize m_fitted;  // of the last fitLines
};
