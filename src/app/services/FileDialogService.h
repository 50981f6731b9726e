#pragma once

#include "core/ReplaceableService.h"

#include <QString>

class QWidget;

// One of the program's file dialogs: open or save, its filter and the extension it adds.
struct FileDialogSpec {
    enum class Kind { Open, Save };
    Kind kind;
    QString filter;
    QString defaultSuffix;
};

// The simulation file dialogs, the image dialog of the picture export and the data export's.
extern const FileDialogSpec OpenSimDialog;
extern const FileDialogSpec SaveSimDialog;
extern const FileDialogSpec SaveImageDialog;
extern const FileDialogSpec SaveDataDialog;

// Asks the user for a file. The program shows Qt's dialogs; a test answers in their place.
class FileDialogService : public ReplaceableService<FileDialogService> {
public:
    virtual ~FileDialogService() = default;
    // The chosen path, or an empty text when the user cancelled. initialPath is a folder or a proposed file.
    virtual QString choose(const FileDialogSpec &request, const QString &initialPath, QWidget *parent) = 0;
    // Qt's dialogs, used while no other service is installed.
    static FileDialogService &platformDefault();
};

class QtFileDialogService : public FileDialogService {
public:
    QString choose(const FileDialogSpec &request, const QString &initialPath, QWidget *parent) override;
};
