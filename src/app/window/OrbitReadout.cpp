#include "app/window/OrbitReadout.h"

#include "core/WriteOrbitData.h"

#include <algorithm>

OrbitReadout::OrbitReadout(QWidget *parent)
    : ReadoutPlate(QStringLiteral("Memo1"), parent)
{
    setAccessibleName(tr("Orbit data"));
    setViewportMargins(0, TitleHeight, 0, 0);
    resize(PanelWidth, 113 + TitleHeight);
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

void OrbitReadout::setFolded(bool folded)
{
    m_folded = folded;
    fitHeight();
}

// The title line above the text; the text's height, as the readout always had it, ends 10 pixels above the
// view's bottom.
void OrbitReadout::fitHeight()
{
    if (m_folded) {
        resize(width(), TitleHeight);
        return;
    }
    const float textHeight = float(QFontMetrics(font()).lineSpacing() * m_lineCount);
    const float height = OrbitDataPanelHeight(textHeight, float(m_viewportHeight - TitleHeight), float(y()));
    resize(width(), TitleHeight + std::max(20, int(height)));
}
