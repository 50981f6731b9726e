#include "app/services/FileDialogService.h"

#include "input/ModalDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

const FileDialogSpec OpenSimDialog{FileDialogSpec::Kind::Open, QStringLiteral("Simulation file  (*.simx *.sim)"),
                                   QStringLiteral("simx")};
const FileDialogSpec SaveSimDialog{FileDialogSpec::Kind::Save, QStringLiteral("Simulation file (*.simx)"),
                                   QStringLiteral("simx")};
const FileDialogSpec SaveImageDialog{FileDialogSpec::Kind::Save, QStringLiteral("Image file (*.png)"),
                                     QStringLiteral("png")};
const FileDialogSpec SaveDataDialog{FileDialogSpec::Kind::Save, QStringLiteral("CSV file (*.csv)"),
                                    QStringLiteral("csv")};

FileDialogService &FileDialogService::platformDefault()
{
    static QtFileDialogService qtDialogs;
    return qtDialogs;
}

QString QtFileDialogService::choose(const FileDialogSpec &request, const QString &initialPath, QWidget *parent)
{
    QFileDialog dialog(parent);
    KeepAboveStayOnTopWindows(dialog);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (request.kind == FileDialogSpec::Kind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDirectory(initialPath);
    } else {
        // Qt's save dialog asks before overwriting and keeps no list of recent files.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // A folder opens the dialog there; anything else is the proposed file.
        if (QFileInfo(initialPath).isDir())
            dialog.setDirectory(initialPath);
        else
            dialog.selectFile(initialPath);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
