#include "app/window/TForm1.h"

#include "app/graphs/GraphsTab.h"

void TForm1::TabItem3Click()
{
    // The tab change itself hides the activity hint and the second viewport's window and enables the
    // graphs' print and copy entries.
    m_graphs->repaint();
}

void TForm1::ResizeGraphs()
{
    // The constructor sizes the window before its tabs exist.
    if (m_graphs && m_state->collection().Options.ShowGraph)
        TabItem3Click();
}
