#pragma once

#include "ShownGrid.h"

#include "files/SimulationFile.h"

#include <QPushButton>

// A shown grid holding the Sun, Earth and Moon of a simulation file, as Open leaves it.
class LoadedGrid : public ShownGrid {
public:
    void SetUp() override
    {
        ShownGrid::SetUp();
        if (HasFatalFailure())
            return;
        grid.setNumberLocale(NumberLocale::point());
        TSimulationData setup;
        setup.Empty();
        CameraSettings camera;
        ASSERT_TRUE(OpenSimulationFile(ZENTAVO_TEST_DATA "/SunEarthMoon.simx", setup, camera, NumberLocale::point()))
            << sink.only();
        ASSERT_EQ(setup.CelObjDataList.size(), 3u);
        // Values a careless commit would change: a transparent colour, a central mark, a long number.
        setup.CelObjDataList[0].aCentralBody = true;
        setup.CelObjDataList[1].aColor = 0x002080FF;
        setup.CelObjDataList[1].aMass = "5972000000000000000000000.0";
        grid.DataFromSimDataToGrid(setup);
        for (TCelObjData &record : setup.CelObjDataList) {
            record.aShowIntermedPos = false;  // a grid row does not carry it
            shown.push_back(record);
        }
        ASSERT_EQ(grid.TableRows(), shown);
    }

    // What the user presses before OK: the focus leaves the grid, as a click on a button does.
    void focusButton()
    {
        button.show();
        button.activateWindow();
        button.setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }

    std::vector<TCelObjData> shown;
    QPushButton button{"OK"};
};
