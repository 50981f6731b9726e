#pragma once

#include "core/ReplaceableService.h"

#include <QColor>

#include <optional>

class QWidget;

// Asks the user for any colour; the program shows the platform's colour dialog, a test answers itself.
class ColourDialogService : public ReplaceableService<ColourDialogService> {
public:
    virtual ~ColourDialogService() = default;
    // Returns when the user has chosen (the colour) or cancelled (nullopt).
    virtual std::optional<QColor> pickColour(const QColor &initial, QWidget *parent) = 0;
    // The colour dialog used while no other is installed.
    static ColourDialogService &platformDefault();
};
