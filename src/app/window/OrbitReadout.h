#pragma once

#include "app/widgets/ReadoutPlate.h"

#include <limits>
#include <string>
#include <vector>

// The orbit-data readout Memo1: speeds, accelerations, distances and energies on a readout plate. Its top
// titleHeight() pixels are left to its title line (ReadoutTitle), which says how high it is; folded, the
// readout is that line alone.
class OrbitReadout : public ReadoutPlate {
    Q_OBJECT
public:
    static constexpr int PanelWidth = MinimumWidth;
    static constexpr int MinimumTitleHeight = 20;

    explicit OrbitReadout(QWidget *parent = nullptr);
    // New lines; the height follows the text but ends 10 pixels above the view's bottom.
    void showLines(const std::vector<std::string> &lines, int viewportHeight);

    // The height again for a view of this height, where the readout is now.
    void fitInto(int viewportHeight);

    // Folded by the user, who unfolds it again with a click on the title.
    bool folded() const { return m_folded; }
    void setFolded(bool folded);
    // Shown as its title line alone: folded by the user, or by the page for want of room.
    bool showsFolded() const { return m_folded || m_room <= m_titleHeight; }

    // Unfolded at this top: the title line and the text, ending 10 pixels above the view's bottom.
    int unfoldedHeightAt(int top) const;
    // The height the page leaves it where it is; no more than the title line's folds it.
    void setRoom(int height);

    int titleHeight() const { return m_titleHeight; }
    // The title line's height for its letters: never below MinimumTitleHeight.
    void setTitleHeight(int wanted);

private:
    void fitHeight();

    bool m_folded = false;
    int m_lineCount = 1;
    int m_viewportHeight = 0;
    int m_titleHeight = MinimumTitleHeight;
    int m_room = std::numeric_limits<int>::max();
};
