#pragma once

#include <QLabel>
#include <QPoint>

#include <optional>

class OrbitReadout;

// The readout's title line, laid over the top of the readout and following it wherever it goes and
// whether it shows: a click folds the readout to this line or unfolds it, dragging it moves the readout
// (`dragged`, with the top-left corner the readout would take). The readout itself never takes the
// mouse, so the view under it still can.
class ReadoutTitle : public QLabel {
    Q_OBJECT
public:
    explicit ReadoutTitle(OrbitReadout &readout);

signals:
    void dragged(QPoint readoutTopLeft);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void fitLetters();
    void follow();

    OrbitReadout &m_readout;
    std::optional<QPoint> m_pressAt;  // in the parent's coordinates
    QPoint m_readoutAtPress;
    bool m_moving = false;
};
