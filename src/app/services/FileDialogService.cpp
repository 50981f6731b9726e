#include "app/services/FileDialogService.h"

#include "input/ModalDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

// The filters are kept in English, as a test's fake dialog sees them; Qt's dialog shows them translated.
const FileDialogSpec OpenSimDialog{FileDialogSpec::Kind::Open,
                                   QStringLiteral(QT_TRANSLATE_NOOP("FileDialogService", "Simulation file  (*.simx *.sim)")),
                                   QStringLiteral("simx")};
const FileDialogSpec SaveSimDialog{FileDialogSpec::Kind::Save,
                                   QStringLiteral(QT_TRANSLATE_NOOP("FileDialogService", "Simulation file (*.simx)")),
                                   QStringLiteral("simx")};
const FileDialogSpec SaveImageDialog{FileDialogSpec::Kind::Save,
                                     QStringLiteral(QT_TRANSLATE_NOOP("FileDialogService", "Image file (*.png)")),
                                     QStringLiteral("png")};
const FileDialogSpec SaveDataDialog{FileDialogSpec::Kind::Save,
                                    QStringLiteral(QT_TRANSLATE_NOOP("FileDialogService", "CSV file (*.csv)")),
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
    dialog.setNameFilter(QCoreApplication::translate("FileDialogService", request.filter.toUtf8().constData()));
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
