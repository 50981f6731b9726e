// How the user's clicks and keys edit the grid, and what a finished name or colour edit does to its row.

#include "input/InputGrid.h"

#include "input/BodyPictures.h"
#include "input/ColourPicker.h"
#include "input/NameEditor.h"
#include "render/GradientCircle.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

void TMyGrid::nameEditDone(int row)
{
    const QString file = BodyPictures::pictureFile(m_objectsFolder, cellText(row, NameCol));
    QImage image;
    if (file.isEmpty() || !image.load(file))
        return;
    showPicture(row, image);
    FillRowFromPreset(row);
}

void TMyGrid::colourEditDone(int row)
{
    if (BodyPictures::pictureFile(m_objectsFolder, cellText(row, NameCol)).isEmpty())
        showPicture(row, TSphere2D::Render(scaledRowHeight(), cellColor(row)));
}

void TMyGrid::colourEditorReady(ColourPicker *picker)
{
    m_colourEditor = picker;
    connect(picker, &ColourPicker::colorSelected, this, [this] {
        FClose = true;
        FTimer->start();
    });
    if (!FTimer) {
        FTimer = new QTimer(this);
        FTimer->setSingleShot(true);
        FTimer->setInterval(1);
        connect(FTimer, &QTimer::timeout, this, &TMyGrid::timerTick);
    }
    FTimer->start();
}

void TMyGrid::timerTick()
{
    if (m_colourEditor) {
        if (FClose) {
            commitData(m_colourEditor);
            closeEditor(m_colourEditor, QAbstractItemDelegate::NoHint);
        } else {
            m_colourEditor->dropDown();
        }
    }
    FClose = false;
}

void TMyGrid::editCellAfterPopup(const QPoint &globalPosition)
{
    // The press that closed an editor's pop-up goes to the pop-up alone: on its own the cell it was aimed
    // at would not edit, and what the user types next would go nowhere. Queued, so that the closing
    // editor is out of its own handlers first.
    QTimer::singleShot(0, this, [this, globalPosition] {
        const QPoint at = viewport()->mapFromGlobal(globalPosition);
        const QModelIndex index = indexAt(at);
        if (!viewport()->rect().contains(at) || !index.isValid() || index == currentIndex())
            return;
        setCurrentIndex(index);
        if (!(index.flags() & Qt::ItemIsEditable) || !edit(index, AllEditTriggers, nullptr))
            return;
        if (auto *names = qobject_cast<NameEditor *>(indexWidget(index)))
            names->showPopup();
    });
}

void TMyGrid::mousePressEvent(QMouseEvent *event)
{
    QTableWidget::mousePressEvent(event);
    // A click edits at once, also on the cell that already has the focus.
    const QModelIndex index = indexAt(event->position().toPoint());
    m_clickedName = QModelIndex();
    const bool editable = index.isValid() && (index.flags() & Qt::ItemIsEditable) && state() != EditingState;
    if (editable && edit(index, AllEditTriggers, event) && index.column() == NameCol)
        m_clickedName = index;
}

void TMyGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableWidget::mouseReleaseEvent(event);
    // The preset list drops down once the click is over, so that the release cannot choose an entry.
    if (auto *names = qobject_cast<NameEditor *>(indexWidget(m_clickedName)))
        names->showPopup();
    m_clickedName = QModelIndex();
}

void TMyGrid::keyPressEvent(QKeyEvent *event)
{
    QTableWidget::keyPressEvent(event);
    static constexpr Qt::Key EditingKeys[] = {Qt::Key_Up,  Qt::Key_Down,    Qt::Key_Left,   Qt::Key_Right,
                                              Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter};
    const bool editingKey = std::find(std::begin(EditingKeys), std::end(EditingKeys), event->key())
        != std::end(EditingKeys);
    if (editingKey && state() != EditingState && (currentIndex().flags() & Qt::ItemIsEditable))
        edit(currentIndex());
}

bool TMyGrid::holds(const QWidget *widget) const
{
    // Walks across window borders too: the colour palette is a pop-up window of an editor.
    for (; widget; widget = widget->parentWidget())
        if (widget == this)
            return true;
    return false;
}

void TMyGrid::focusChanged(QWidget *old, QWidget *now)
{
    if (holds(old) && !holds(now))
        ExitGrid();
}
