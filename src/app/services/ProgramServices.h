#pragma once

class FileDialogService;
class UserFolders;

// The services the main window reaches the user and the disk through; made once in main, faked in tests.
struct ProgramServices {
    FileDialogService &fileDialogs;
    const UserFolders &folders;
};
