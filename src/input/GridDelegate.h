#pragma once

#include <QStyledItemDelegate>

class ColourPicker;

// Draws and edits the parameter grid's cells: pictures and colours fill their cells, texts shrink to fit,
// the name column is edited with the preset names at hand, the colour column with the colour picker, and
// Enter moves on to the next column. An editor whose value the user did not touch stores nothing.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

signals:
    // A colour editor has its cell's colour and waits to be dropped down.
    void colourEditorReady(ColourPicker *picker) const;
    // An editor's pop-up was closed by a press outside it, at that global position.
    void popupDismissedAt(const QPoint &globalPosition) const;
    // The user typed or chose a name, possibly the one the cell held, and it has been stored.
    void nameEntered(const QModelIndex &index) const;
    // The user chose a colour and it has been stored.
    void colourChosen(const QModelIndex &index) const;

protected:
    bool eventFilter(QObject *editor, QEvent *event) override;
};
