#include "app/window/TForm1.h"

#include "app/activities/ActivityHint.h"
#include "app/graphs/GraphsTab.h"

void TForm1::TabItem3Click()
{
    // The charts take the whole window: the activity hint goes (the second viewport's window follows the
    // tabs itself, and the graphs' print and copy entries are ExportEntries').
    m_hint->hide();
    m_graphs->repaint();
}

void TForm1::ResizeGraphs()
{
    // The constructor sizes the window before its tabs exist.
    if (!m_graphs || !m_state->collection().Options.ShowGraph)
        return;
    m_graphs->repaint();
}
