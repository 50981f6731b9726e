#pragma once

#include "core/NumberLocale.h"
#include "core/TCelObjCollection.h"

#include <string>

// What the simulation view shows, told in words for a screen reader: the time as the view writes it, then
// each body with its distance (km) and speed (m/s) from its primary, the nearest body heavier than itself,
// or, for a body without one, from the centre of the view, e.g.
// "Time: 1.00 days. 2 bodies. Sun: 0 km from the centre, speed 0 m/s. Earth: 1.50E8 km from Sun, speed 2.98E4 m/s."
std::string DescribeView(const TCelObjCollection &collection, const std::string &timeText, NumberLocale locale);

// What a stop says before the view's description: "Stopped." or, at a collision of bodies a and b (their
// numbers in the collection), "A and B have collided. Stopped.".
std::string StopAnnouncement(const TCelObjCollection &collection, int collidedA = -1, int collidedB = -1);
