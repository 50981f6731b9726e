#pragma once

#include "core/TCelObjCollection.h"

#include <QImage>

#include <string>

class TCamera2D;
class TViewport2D;

// The render command's --field picture: the field of the bodies in the xy-plane seen from straight above
// with the main view's centre, zoom and pan, drawn as the field tab draws it on a view of the main view's
// size, saved as a PNG. Refuses (with a message,
// CliExit::Refused) a set-up whose bodies do not all move in the xy-plane, and a file it cannot write.
int CheckFieldOffered(const TCelObjCollection &collection);
QImage FieldPicture(const TViewport2D &mainViewport, const TCamera2D &camera, const TCelObjCollection &collection);
int SaveFieldPicture(const TViewport2D &mainViewport, const TCamera2D &camera, const TCelObjCollection &collection,
                     const std::string &png);
