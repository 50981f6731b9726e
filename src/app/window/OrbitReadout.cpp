#include "app/window/OrbitReadout.h"

#include "core/WriteOrbitData.h"

#include <algorithm>

OrbitReadout::OrbitReadout(QWidget *parent)
    : ReadoutPlate(QStringLiteral("Memo1"), parent)
{
    setAccessibleName(tr("Orbit data"));
    setViewportMargins(0, m_titleHeight, 0, 0);
    resize(PanelWidth, 113 + m_titleHeight);
}

void OrbitReadout::showLines(const std::vector<std::string> &lines, int viewportHeight)
{
    const QSize text = setLines(lines);
    m_lineCount = int(std::max<size_t>(1, lines.size()));
    m_viewportHeight = viewportHeight;
    resize(text.width(), height());
    fitHeight();
}

void OrbitReadout::fitInto(int viewportHeight)
{
    m_viewportHeight = viewportHeight;
    fitHeight();
}

void OrbitReadout::setTitleHeight(int wanted)
{
    const int titleHeight = std::max(MinimumTitleHeight, wanted);
    if (titleHeight == m_titleHeight)
        return;
    const int grown = titleHeight - m_titleHeight;
    m_titleHeight = titleHeight;
    setViewportMargins(0, m_titleHeight, 0, 0);
    // Before its first lines it keeps the room it was made with below the title.
    if (m_viewportHeight > 0)
        fitHeight();
    else
        resize(width(), height() + grown);
}

void OrbitReadout::setFolded(bool folded)
{
    m_folded = folded;
    fitHeight();
}

void OrbitReadout::setRoom(int height)
{
    m_room = height;
    fitHeight();
}

// The title line above the text; the text's height, as the readout always had it, ends 10 pixels above the
// view's bottom.
int OrbitReadout::unfoldedHeightAt(int top) const
{
    const float textHeight = float(QFontMetrics(font()).lineSpacing() * m_lineCount);
    const float height = OrbitDataPanelHeight(textHeight, float(m_viewportHeight - m_titleHeight), float(top));
    return m_titleHeight + std::max(20, int(height));
}

void OrbitReadout::fitHeight()
{
    resize(width(), showsFolded() ? m_titleHeight : std::min(m_room, unfoldedHeightAt(y())));
}
