#include "cli/FieldPicture.h"

#include "cli/CliSimulation.h"
#include "core/MessageSink.h"
#include "field/GravitationalField.h"
#include "render/Viewport2D.h"

int CheckFieldOffered(const TCelObjCollection &collection)
{
    if (collection.OnlyMovementInXYPlane())
        return CliExit::Ok;
    InfoErrorDialog("Can only show the field when all positions are in the xy-plane.");
    return CliExit::Refused;
}

QImage FieldPicture(const TViewport2D &mainViewport, const TCamera2D &camera, const TCelObjCollection &collection)
{
    TViewport2D fieldViewport(TViewport2D::Kind::Field, mainViewport.width(), mainViewport.height(), 1.0f);
    DrawGravitationalField(fieldViewport, mainViewport, camera, collection);
    return fieldViewport.picture();
}

int SaveFieldPicture(const TViewport2D &mainViewport, const TCamera2D &camera, const TCelObjCollection &collection,
                     const std::string &png)
{
    if (!FieldPicture(mainViewport, camera, collection).save(QString::fromStdString(png), "PNG")) {
        InfoErrorDialog("The picture " + png + " cannot be written.");
        return CliExit::Refused;
    }
    return CliExit::Ok;
}
