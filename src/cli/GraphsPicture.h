#pragma once

#include "core/TCelObjCollection.h"

#include <QImage>

#include <memory>
#include <string>

class GraphsRect;

// `render --graphs OUT.png`: records the run's series from the first tick on and saves the four charts
// as the Graphs tab shows them after Stop, at the main view's size. Needs a QApplication.
class GraphsPicture {
public:
    // Refuses, with a message, a simulation of more than three bodies (null result).
    static std::unique_ptr<GraphsPicture> start(TCelObjCollection &collection, int width, int height);
    ~GraphsPicture();

    // Fills the charts from what was recorded and draws them.
    QImage picture();
    // The picture written as a PNG; false, with a message, when it cannot be.
    bool save(const std::string &png);

private:
    GraphsPicture(TCelObjCollection &collection, int width, int height);

    TCelObjCollection &m_collection;
    std::unique_ptr<GraphsRect> m_graphs;
};
