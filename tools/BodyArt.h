#pragma once

#include <QImage>

#include <string_view>

// Draws the picture of a preset body on a transparent square: a planet, moon or star with the features a
// student knows it by, a small irregular moon, or a spacecraft. Unknown names get a plain cratered sphere.
QImage drawBodyPicture(std::string_view name, int size);
