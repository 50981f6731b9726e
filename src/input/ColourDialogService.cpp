#include "input/ColourDialogService.h"

#include "input/ModalDialogs.h"

#include <QColorDialog>

namespace {

// The platform's modal colour dialog.
class DialogColourService : public ColourDialogService {
public:
    std::optional<QColor> pickColour(const QColor &initial, QWidget *parent) override
    {
        QColorDialog dialog(initial, parent);
        KeepAboveStayOnTopWindows(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.selectedColor();
    }
};

}  // namespace

ColourDialogService &ColourDialogService::platformDefault()
{
    static DialogColourService dialog;
    return dialog;
}
