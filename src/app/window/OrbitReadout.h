#pragma once

#include "app/widgets/ReadoutPlate.h"

#include <string>
#include <vector>

// The orbit-data readout Memo1: speeds, accelerations, distances and energies on a readout plate. Its top
// TitleHeight pixels are left to its title line (ReadoutTitle); folded, it is that line alone.
class OrbitReadout : public ReadoutPlate {
    Q_OBJECT
public:
    static constexpr int PanelWidth = MinimumWidth;
    static constexpr int TitleHeight = 20;

    explicit OrbitReadout(QWidget *parent = nullptr);
    // New lines; the height follows the text but ends 10 pixels above the view's bottom.
    void showLines(const std::vector<std::string> &lines, int viewportHeight);

    // The height again for a view of this height, where the readout is now.
    void fitInto(int viewportHeight);

    bool folded() const { return m_folded; }
    void setFolded(bool folded);

private:
    void fitHeight();

    bool m_folded = false;
    int m_lineCount = 1;
    int m_viewportHeight = 0;
};
