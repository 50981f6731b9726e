#pragma once

class TMyGrid;

// Ends the grid's cell edit, if one is open, without storing what was typed into the editor.
void CancelCellEdit(TMyGrid &grid);
