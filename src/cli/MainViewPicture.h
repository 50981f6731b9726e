#pragma once

#include "cli/CliSimulation.h"
#include "core/RunLoop.h"
#include "render/CameraRoutines.h"
#include "render/Viewport2D.h"

#include <QImage>

#include <optional>

// The main view of the running program drawn without a window: the camera, the viewport and the run
// loop's drawing order, for the render command's picture. Needs a QGuiApplication.
class MainViewPicture {
public:
    struct Look {
        int width = 800;  // logical pixels
        int height = 600;
        std::optional<double> angleDegrees;  // the file's camera angle when absent
        bool white = false;  // a plain white background, without the star picture
    };

    MainViewPicture(CliSimulation &simulation, const Look &look);

    void drawStart();
    TickResult tick();
    QImage picture();
    const TViewport2D &mainViewport() const { return m_viewport; }
    const TCamera2D &mainCamera() const { return m_camera; }
    // The camera as a file stores it.
    CameraSettings cameraSettings() const { return {m_camera.d, m_camera.Phi, m_camera.Theta}; }

private:
    TCelObjCollection &m_collection;
    TCamera2D m_camera;
    TViewport2D m_viewport;
};
