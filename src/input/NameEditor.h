#pragma once

#include <QComboBox>
#include <QPointer>

// The name cell's in-place editor: an editable text with the preset names in a drop-down list. What is
// typed stays exactly as typed (no completion, no matching without regard to case), and the editor
// remembers whether the user typed or chose a name, so that merely passing through a cell changes nothing.
class NameEditor : public QComboBox {
    Q_OBJECT
public:
    explicit NameEditor(QWidget *parent = nullptr);

    // The name as typed or chosen.
    QString name() const;
    // Shows text with no list entry highlighted; the user has not entered anything yet.
    void setName(const QString &text);
    // True once the user typed into the text or chose a list entry, even when the text ends up unchanged.
    bool isEnteredByUser() const { return m_entered; }
    // The list stays inside area's visible part (the grid): what lies around it, the grid's buttons among
    // them, is never covered, so that a click meant for them cannot choose a name.
    void keepListWithin(const QWidget *area) { m_listArea = area; }
    // Drops the list down with no entry highlighted, so that Enter cannot choose a name the user did not
    // point at; within the area, shortened to whole entries when it is higher.
    void showPopup() override;

    static constexpr int ItemWidth = 140;
signals:
    // The list was closed by a press outside it and outside the editor, at that global position.
    void popupDismissedAt(const QPoint &globalPosition);

public:
    static constexpr int ItemHeight = 16;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool listKeyPress(QKeyEvent *event);
    bool listWindowPress(QMouseEvent *event);
    void placeListWithinArea();

    bool m_entered = false;
    QPointer<const QWidget> m_listArea;
};
