#pragma once

// On Linux Qt names a combo box by its current item, so a screen reader says "Earth" where the listener
// needs to hear which choice it is. While one of these exists, every combo box made after it is named like
// any other control, by its accessible name or its label, and tells its current item as its value. Make it
// after the application and before the first box: Qt keeps the interface it made for a box.
class ComboBoxSpeech {
public:
    ComboBoxSpeech();
};
