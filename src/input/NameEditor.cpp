#include "input/NameEditor.h"

#include "input/SolarSystemData.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

// Keys that stay with the open list: they move through it, choose from it or close it.
bool isListKey(const QKeyEvent *event, bool entryHighlighted)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape:
    case Qt::Key_F4:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return entryHighlighted;
    default:
        return false;
    }
}

// Keys with which a closed editor's row moves, as it does from every other cell.
bool isRowMove(const QKeyEvent *event)
{
    const bool rowKey = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down
        || event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    return rowKey && !(event->modifiers() & Qt::AltModifier);
}

// The part of widget its window shows, in global coordinates: what its parents (a scroll area) leave of it.
QRect globalVisibleRect(const QWidget &widget)
{
    QRect visible(widget.mapToGlobal(QPoint()), widget.size());
    for (const QWidget *shown = &widget; !shown->isWindow();) {
        shown = shown->parentWidget();
        visible &= QRect(shown->mapToGlobal(QPoint()), shown->size());
    }
    return visible;
}

}  // namespace

NameEditor::NameEditor(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    // The default completer turns "Ear" into "Earth"; on leaving, the combo box would also replace "earth"
    // by the entry "Earth". A typed name must stay as typed.
    setCompleter(nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    for (std::string_view preset : PresetListNames) {
        addItem(QString::fromUtf8(preset.data(), qsizetype(preset.size())));
        setItemData(count() - 1, QSize(ItemWidth, ItemHeight), Qt::SizeHintRole);
    }
    view()->setMinimumWidth(ItemWidth);
    view()->installEventFilter(this);
    view()->window()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_entered = true; });
    connect(this, &QComboBox::activated, this, [this] { m_entered = true; });
}

QString NameEditor::name() const
{
    return lineEdit()->text();
}

void NameEditor::setName(const QString &text)
{
    setCurrentIndex(-1);
    setEditText(text);
    // As in the other cells, typing replaces the name.
    lineEdit()->selectAll();
    m_entered = false;
}

void NameEditor::showPopup()
{
    QComboBox::showPopup();
    placeListWithinArea();
    view()->selectionModel()->clear();
}

void NameEditor::placeListWithinArea()
{
    if (!m_listArea)
        return;
    QWidget *list = view()->window();
    const QRect area = globalVisibleRect(*m_listArea);
    QRect placed = list->geometry();
    if (placed.height() > area.height()) {
        // The frame around the entries stays; of the entries, as many whole ones as fit (at least one).
        const int frame = placed.height() - view()->viewport()->height();
        placed.setHeight(frame + std::max(1, (area.height() - frame) / ItemHeight) * ItemHeight);
    }
    placed.moveTop(std::clamp(placed.top(), area.top(), std::max(area.top(), area.bottom() + 1 - placed.height())));
    placed.moveLeft(std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() + 1 - placed.width())));
    list->setGeometry(placed);
}

bool NameEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::KeyPress)
        return listKeyPress(static_cast<QKeyEvent *>(event));
    if (watched == view()->window() && event->type() == QEvent::MouseButtonPress)
        return listWindowPress(static_cast<QMouseEvent *>(event));
    return QComboBox::eventFilter(watched, event);
}

bool NameEditor::listKeyPress(QKeyEvent *event)
{
    if (isListKey(event, view()->currentIndex().isValid()))
        return false;
    // Typing, Tab and Enter with nothing highlighted go to the text: the list closes and the key is handled
    // as if it had never been open.
    hidePopup();
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat());
    QCoreApplication::sendEvent(this, &copy);
    return true;
}

bool NameEditor::listWindowPress(QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    // A press on the list chooses from it; one on the editor itself closes the list as it always does.
    if (view()->window()->rect().contains(event->position().toPoint()) || rect().contains(mapFromGlobal(global)))
        return false;
    hidePopup();
    emit popupDismissedAt(global);
    return true;
}

void NameEditor::keyPressEvent(QKeyEvent *event)
{
    // Up and Down would step through the presets and silently rename the body: they move to another row.
    if (isRowMove(event)) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void NameEditor::wheelEvent(QWheelEvent *event)
{
    // Scrolling over the grid must not rename the body under the mouse.
    event->ignore();
}
