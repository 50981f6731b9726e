#pragma once

// On Linux Qt names a combo box by its current item, so a screen reader says "Earth" where the listener
// needs to hear which choice it is. Once installed (the main window does, after the application exists),
// every combo box of the program is named like any other control, by its accessible name or its label, and
// tells its current item as its value.
void InstallComboBoxSpeech();
