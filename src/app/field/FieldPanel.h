#pragma once

#include "core/DataRecords.h"
#include "core/NumberLocale.h"
#include "field/FieldBodies.h"
#include "field/FieldTraces.h"

#include <QWidget>

#include <optional>
#include <thread>

class QPlainTextEdit;
class TCamera2D;
class TCelObjCollection;
class TViewport2D;

// The field tab's content (PanelField): the field view filling it and the click readout MemoField laid
// over it. The main window owns the field viewport and calls drawField when the tab opens (and after
// the Advanced Options dialog while the tab shows). A click on an empty point shows field strength,
// potential and distances of the bodies as drawn; a click on a body, or on the readout, hides it.
// Called on the user-interface thread only. The lines are traced on a worker thread of the panel's own,
// so the window keeps answering while they take time; the panel paints them when they arrive, and a new
// drawing, clear() or the panel's end stops and waits for a tracing still running.
class FieldPanel : public QWidget {
    Q_OBJECT
public:
    FieldPanel(TViewport2D &fieldViewport, NumberLocale locale, QWidget *parent = nullptr);
    ~FieldPanel() override;

    // Hides the readout and draws the field of the collection's bodies in the xy-plane seen from straight
    // above, with the main view's centre, zoom and pan (camera: the main camera, whose distance is kept).
    // The bodies show and can be read at once; their lines follow when traced.
    void drawField(const TViewport2D &mainViewport, const TCamera2D &camera, const TCelObjCollection &collection);
    // Whether lines are still being traced.
    bool isDrawing() const { return m_tracer.joinable(); }
    // Waits for the lines being traced and paints them: for what needs the finished picture (printing,
    // copying).
    void finishDrawing();
    // A black view without bodies, and no readout until the next drawing (New, Open).
    void clear();
    // The readout for a click at p (logical pixels of the field view).
    void ViewportMouseDown(QPointF p);
    void MemoFieldClick();

    QPlainTextEdit *MemoField() const { return m_memo; }
    TViewport2D &viewport() { return m_viewport; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSizeF memoSize(const QStringList &lines) const;
    void stopTracing();
    void linesTraced(int drawingNumber);

    TViewport2D &m_viewport;
    NumberLocale m_locale;
    // The bodies and switches of the last drawing: the readout describes the picture on show.
    FieldBodies m_bodies;
    TCollectionOptions m_options;
    QPlainTextEdit *m_memo;
    // The tracing of the last drawing: the thread writes m_traced once and ends; the user-interface thread
    // reads it only after joining. m_drawingNumber tells the arrival of an older drawing's lines.
    std::jthread m_tracer;
    std::optional<FieldDrawing> m_traced;
    int m_drawingNumber = 0;
};
