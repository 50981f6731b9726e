#pragma once

#include <QImage>

// The splash picture: a star system with orbits on the window's near-black, leaving the upper third for the
// product name the window writes on it.
QImage drawSplash(int width, int height);

// The program's icon: a sun and an orbiting planet on a round night-sky badge, transparent around it.
QImage drawProgramIcon(int size);
