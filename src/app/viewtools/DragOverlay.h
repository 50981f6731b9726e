#pragma once

#include "core/OrbitPreview.h"
#include "core/TMYPoint3D.h"

#include <QWidget>

#include <optional>
#include <vector>

class ProgramState;

// Lies over the main view and paints what the hands on it are doing, never into the view's picture:
// the velocity arrows that can be taken by their tips, the body held by a drag where the mouse has it,
// and the dotted paths of the preview. Lets the mouse through to the view.
class DragOverlay : public QWidget {
    Q_OBJECT
public:
    struct Scene {
        std::vector<bool> arrows;      // per body: its velocity arrow shows
        std::optional<size_t> body;    // the body a drag holds
        bool holdsTip = false;         // the drag holds its arrow's tip rather than the body
        TMYPoint3D held;               // where the drag has the held point (view frame, m)
        PreviewPaths preview;
    };

    DragOverlay(const ProgramState &state, QWidget &view);

    void show(Scene scene);
    void clear() { show({}); }
    const Scene &scene() const { return m_scene; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const ProgramState &m_state;
    Scene m_scene;
};
