#include "cli/GraphsPicture.h"

#include "cli/CliSimulation.h"
#include "core/GraphRecording.h"
#include "core/MessageSink.h"
#include "graphs/GraphsRect.h"

#include <QString>

std::unique_ptr<GraphsPicture> GraphsPicture::start(TCelObjCollection &collection, int width, int height)
{
    const size_t bodies = collection.AllCelObj.size();
    if (!GraphsCheckBoxRule(bodies, true).enabled) {
        InfoErrorDialog("--graphs needs a simulation of at most " + std::to_string(MaxBodiesWithGraphs) +
                        " bodies; this one has " + std::to_string(bodies) + ".");
        return nullptr;
    }
    return std::unique_ptr<GraphsPicture>(new GraphsPicture(collection, width, height));
}

GraphsPicture::GraphsPicture(TCelObjCollection &collection, int width, int height)
    : m_collection(collection)
    , m_graphs(std::make_unique<GraphsRect>(UserNumberLocale()))
{
    // Shown, though never on a screen, so that the charts are laid out as in the window.
    m_graphs->setAttribute(Qt::WA_DontShowOnScreen);
    m_graphs->resize(width, height);
    m_graphs->show();
    m_graphs->CreateCharts(collection);
    // Asked for on the command line, the graphs are recorded whatever the file's switch says.
    collection.Options.ShowGraph = true;
}

GraphsPicture::~GraphsPicture() = default;

QImage GraphsPicture::picture()
{
    m_graphs->DrawAllGraphs(m_collection);
    return m_graphs->picture();
}

bool GraphsPicture::save(const std::string &png)
{
    if (picture().save(QString::fromStdString(png), "PNG"))
        return true;
    InfoErrorDialog("The picture " + png + " cannot be written.");
    return false;
}
