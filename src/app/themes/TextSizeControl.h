#pragma once

#include <QObject>

class QActionGroup;

// The "Text Size" entries of the window: made, it applies the stored size and ticks its entry; a choice
// applies the new size at once and stores it in the user folder.
class TextSizeControl : public QObject {
    Q_OBJECT
public:
    TextSizeControl(QActionGroup &entries, QObject *parent);
};
