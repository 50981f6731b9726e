#pragma once

#include "app/state/Stage.h"

#include <QObject>

// Where a replaced set-up came from: New Simulation leaves an empty grid, Open a file's set-up.
enum class SetupSource { New, File };

// What happens on the road from a set-up to a run that several parts of the main window follow. The window's
// commands emit them once they have changed the state; each part connects itself to what it follows, so the
// order in which the parts hear a signal never matters. User-interface thread only.
class ProgramEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // After every command, run change or drawer move that may change the stage, even when it stays.
    void stageChanged(Stage stage);
    // New or Open has put a set-up in place of the one before; nothing is prepared.
    void setupReplaced(SetupSource source);
    // OK has prepared a simulation from the set-up.
    void prepared();
    // The camera's angle or distance changed and the main view's picture follows it.
    void cameraChanged();
};
