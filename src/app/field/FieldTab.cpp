#include "app/field/FieldTab.h"

#include "core/MessageSink.h"
#include "input/InputGrid.h"

#include <QCheckBox>
#include <QCoreApplication>

bool FieldCheckBoxEnabled(const TCelObjCollection &collection) { return collection.OnlyMovementInXYPlane(); }

bool ShowFieldFrom(bool ticked, bool enabled) { return ticked && enabled; }

FieldTabState FieldTabStateFor(const TCollectionOptions &options, bool running)
{
    return {options.ShowField, !running};
}

void FieldCheckBoxClicked(TMyGrid &grid, QCheckBox &field)
{
    if (grid.DisableFieldBtn()) {
        field.setChecked(false);
        InfoOKDialog(QCoreApplication::translate("FieldTab", "Can only show the field when all positions are in the xy-plane.").toStdString());
        field.setEnabled(false);
    } else {
        field.setEnabled(true);
    }
}

bool FieldTabHidesSecondWindow(bool secondWindowExists, const TCelObjCollection &collection)
{
    return secondWindowExists && collection.SecondViewport;
}
