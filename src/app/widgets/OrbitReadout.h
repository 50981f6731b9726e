#pragma once

#include <QPlainTextEdit>

#include <string>
#include <vector>

// A readout over the main view: lines in white fixed-width letters on a translucent plate, read-only,
// never taking the focus or the mouse. The orbit-data readout Memo1 is one, the Orbit Elements panel another.
class OrbitReadout : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int PanelWidth = 230;  // grows to fit the longest line

    explicit OrbitReadout(QWidget *parent = nullptr, const QString &name = QStringLiteral("Memo1"));
    // New lines; the height follows the text but ends 10 pixels above the view's bottom.
    void showLines(const std::vector<std::string> &lines, int viewportHeight);
    // New lines, the plate as large as they need (its size hint); where it goes is its parent's affair,
    // which may give it less.
    void fitLines(const std::vector<std::string> &lines);
    QSize sizeHint() const override;

private:
    // Shows the lines; returns the plate's width that fits the longest and the text's height.
    QSize setLines(const std::vector<std::string> &lines);

    QSize m_fitted;  // of the last fitLines
};
