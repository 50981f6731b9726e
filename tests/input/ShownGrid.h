#pragma once

#include "GridFixture.h"

#include "input/BodyPictures.h"
#include "input/ColourPicker.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QTest>

// A shown grid whose cells are clicked and typed into.
class ShownGrid : public GridFixture {
public:
    void SetUp() override
    {
        ASSERT_FALSE(BodyPictures::pictureFile(grid.objectsFolder(), "Earth").isEmpty())
            << "body pictures missing in " << grid.objectsFolder().toStdString();
        grid.show();
        grid.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    QPoint cellCentre(int row, int col) { return grid.visualRect(grid.model()->index(row, col)).center(); }
    // Clicks a cell and lets the pop-ups it opens settle, as they have by the time a user acts again. An
    // open pop-up gets the click first, as the window system gives it.
    void click(int row, int col)
    {
        const QPoint at = cellCentre(row, col);
        if (QWidget *popup = QApplication::activePopupWidget())
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->mapFromGlobal(grid.viewport()->mapToGlobal(at)));
        else
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    // The open editor of that kind; a closed one lingers hidden until it is deleted later.
    template <typename Editor> Editor *openEditor()
    {
        for (Editor *editor : grid.viewport()->findChildren<Editor *>())
            if (editor->isVisible())
                return editor;
        return nullptr;
    }
    QComboBox *nameEditor() { return openEditor<QComboBox>(); }
    ColourPicker *colourEditor() { return openEditor<ColourPicker>(); }
    // Where the window system sends keys: into an open pop-up, else to the focused widget.
    static QWidget *keyTarget()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        return QApplication::focusWidget();
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget *target = keyTarget();
        QTest::keyClick(target ? target : &grid, key, modifiers);
        QCoreApplication::processEvents();
    }

    // Opens the name editor with a click and types over its text.
    void typeIntoName(int row, const QString &name)
    {
        click(row, TMyGrid::NameCol);
        QComboBox *combo = nameEditor();
        ASSERT_NE(combo, nullptr);
        if (combo->view()->isVisible())
            combo->hidePopup();
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, name);
    }

    void typeName(int row, const QString &name)
    {
        typeIntoName(row, name);
        QTest::keyClick(nameEditor(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // Opens the colour editor and waits for its palette to drop down.
    QFrame *openPalette(int row)
    {
        click(row, TMyGrid::ColorCol);
        ColourPicker *picker = colourEditor();
        if (!picker)
            return nullptr;
        const bool shown = QTest::qWaitFor([picker] { return picker->palettePopup() && picker->palettePopup()->isVisible(); }, 1000);
        return shown ? picker->palettePopup() : nullptr;
    }
};
