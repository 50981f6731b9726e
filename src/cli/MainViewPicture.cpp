#include "cli/MainViewPicture.h"

#include "render/RunLoopDrawing.h"

#include <numbers>

MainViewPicture::MainViewPicture(CliSimulation &simulation, const Look &look)
    : m_collection(simulation.collection)
    , m_viewport(TViewport2D::Kind::Main, look.width, look.height, 1.0f)
{
    TCelObjCollection &c = m_collection;
    m_camera.d = simulation.camera.d;
    m_camera.Theta = simulation.camera.Theta;
    m_camera.setAngle(look.angleDegrees ? static_cast<float>(*look.angleDegrees * std::numbers::pi / 180)
                                        : simulation.camera.Phi);
    m_viewport.WhiteBackground = look.white;
    // White is a plain background: a star picture would cover it.
    if (look.white)
        c.Options.ShowStarBKG = false;
    // The arrows scale to the view they are drawn in, as preparation scales them to the main viewport.
    c.WidthViewPort2D = static_cast<float>(look.width);
    c.HeightViewPort2D = static_cast<float>(look.height);
    c.CalcAccelerationArrowScaleFactor();
    c.CalcVelocityArrowScaleFactor();
}

void MainViewPicture::drawStart()
{
    DrawStartState(m_camera, m_collection, m_viewport, AxesDrawing::Now, NumberLocale::point());
}

TickResult MainViewPicture::tick() { return RunAndDrawTick(m_camera, m_collection, m_viewport); }

QImage MainViewPicture::picture() { return m_viewport.ComposeView(); }
