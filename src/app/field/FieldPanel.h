#pragma once

#include "core/DataRecords.h"
#include "core/NumberLocale.h"
#include "field/FieldModel.h"

#include <QWidget>

class QPlainTextEdit;
class TCelObjCollection;
class TViewport2D;

// The field tab's content (PanelField): the field view filling it and the click readout MemoField laid
// over it. The main window owns the field viewport and calls drawField when the tab opens (and after
// the Advanced Options dialog while the tab shows). A click on an empty point shows field strength,
// potential and distances of the bodies as last drawn; a click on a body, or on the readout, hides it.
// User-interface thread only.
class FieldPanel : public QWidget {
    Q_OBJECT
public:
    FieldPanel(TViewport2D &fieldViewport, NumberLocale locale, QWidget *parent = nullptr);

    // Hides the readout and draws the field of the collection's bodies where mainViewport shows them.
    void drawField(const TViewport2D &mainViewport, const TCelObjCollection &collection);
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

    TViewport2D &m_viewport;
    NumberLocale m_locale;
    // The bodies and switches of the last drawing: the readout describes the picture on show.
    FieldModel m_model;
    TCollectionOptions m_options;
    QPlainTextEdit *m_memo;
};
