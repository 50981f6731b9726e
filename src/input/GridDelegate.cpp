#include "input/GridDelegate.h"

#include "input/CellTextFit.h"
#include "input/ColourPicker.h"
#include "input/InputGrid.h"
#include "input/NameEditor.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int TextMargin = 2;

QRect textArea(const QStyleOptionViewItem &option)
{
    return option.rect.adjusted(TextMargin, 0, -TextMargin, 0);
}

CellTextFit fitCell(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    return FitCellText(index.data(Qt::DisplayRole).toString(), option.font, textArea(option).width(),
                       index.column() == TMyGrid::NameCol ? CellTextKind::Name : CellTextKind::Number);
}

}  // namespace

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    switch (index.column()) {
    case TMyGrid::NameCol: {
        auto *names = new NameEditor(parent);
        names->keepListWithin(option.widget);
        connect(names, &NameEditor::popupDismissedAt, this, &GridDelegate::popupDismissedAt);
        return names;
    }
    case TMyGrid::ColorCol: {
        auto *picker = new ColourPicker(parent);
        connect(picker, &ColourPicker::popupDismissedAt, this, &GridDelegate::popupDismissedAt);
        return picker;
    }
    default:
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *names = qobject_cast<NameEditor *>(editor)) {
        names->setName(index.data(Qt::EditRole).toString());
    } else if (auto *picker = qobject_cast<ColourPicker *>(editor)) {
        picker->setColor(index.data(Qt::BackgroundRole).value<QColor>());
        emit colourEditorReady(picker);
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // Passing through a name or colour cell must not refill the row or make a file's colour opaque.
    if (auto *names = qobject_cast<NameEditor *>(editor)) {
        if (!names->isEnteredByUser())
            return;
        model->setData(index, names->name(), Qt::EditRole);
        emit nameEntered(index);
    } else if (auto *picker = qobject_cast<ColourPicker *>(editor)) {
        if (!picker->isChosen())
            return;
        model->setData(index, picker->color(), Qt::BackgroundRole);
        emit colourChosen(index);
    } else {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.column() == TMyGrid::PictureCol) {
        const QImage picture = index.data(Qt::DecorationRole).value<QImage>();
        if (!picture.isNull()) {
            painter->save();
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(option.rect, picture);
            painter->restore();
        }
        return;
    }
    const QVariant fill = index.data(Qt::BackgroundRole);
    if (fill.isValid())
        painter->fillRect(option.rect, fill.value<QColor>());
    const CellTextFit fit = fitCell(option, index);
    if (fit.shown.isEmpty())
        return;
    painter->save();
    painter->setFont(fit.font);
    painter->setPen(option.palette.color(QPalette::Text));
    const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    painter->drawText(textArea(option), int(alignment), fit.shown);
    painter->restore();
}

bool GridDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                             const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip || !fitCell(option, index).elided)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // The digits the cell cannot show.
    QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view->viewport(), option.rect);
    return true;
}

bool GridDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto *editor = qobject_cast<QWidget *>(object);
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
