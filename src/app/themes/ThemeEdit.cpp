#include "app/themes/ThemeEdit.h"

#include "input/InputGrid.h"

void CancelCellEdit(TMyGrid &grid)
{
    if (!grid.isEditing())
        return;
    // The open editor is the index widget of the current cell; closing it through the delegate's signal,
    // without commitData, leaves the cell as it was.
    QWidget *editor = grid.indexWidget(grid.currentIndex());
    QAbstractItemDelegate *delegate = grid.itemDelegateForIndex(grid.currentIndex());
    if (editor && delegate)
        emit delegate->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}
