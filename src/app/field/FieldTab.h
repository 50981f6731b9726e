#pragma once

#include "core/DataRecords.h"
#include "core/TCelObjCollection.h"

class QCheckBox;
class TMyGrid;

// When the main window offers the "Gravitational Field" tab and what it does around it. The field is
// only for set-ups whose bodies all lie and move in the xy-plane.

// After a preparation: the "Field" check box is usable exactly when all motion is in the xy-plane.
bool FieldCheckBoxEnabled(const TCelObjCollection &collection);
// ShowField: the box is ticked and usable.
bool ShowFieldFrom(bool ticked, bool enabled);

// The tab is shown exactly when ShowField, and usable only while the simulation is stopped.
struct FieldTabState {
    bool visible = false;
    bool enabled = false;
};
FieldTabState FieldTabStateFor(const TCollectionOptions &options, bool running);

// A click on the "Field" check box: when a grid row is out of the xy-plane (a z or vz text other than
// "0"), the grid unticks the box, the message "Can only show the field when all positions are in the
// xy-plane." is shown and the box is disabled; otherwise the box is enabled.
void FieldCheckBoxClicked(TMyGrid &grid, QCheckBox &field);

// Opening the tab hides the second window when it exists and the second view is switched on.
bool FieldTabHidesSecondWindow(bool secondWindowExists, const TCelObjCollection &collection);
