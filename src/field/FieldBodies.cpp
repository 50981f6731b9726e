#include "field/FieldBodies.h"

#include "render/DrawtoScreen.h"

FieldBodies FieldBodiesFromAbove(const TCamera2D &camera, const TCelObjCollection &collection,
                                 const std::vector<BodyImage> &mainImages, float W, float H)
{
    TCamera2D above = camera;
    above.setAngle(0.0f);
    FieldBodies bodies;
    bodies.model.W = W;
    bodies.model.H = H;
    bodies.model.metresPerPixel = collection.ScaleFactor / W;
    for (size_t i = 0; i < collection.AllCelObj.size(); ++i) {
        const TCelObj2D &body = collection.AllCelObj[i];
        const BodyPlacement place = PlaceBody(above, collection, body, W, H);
        bodies.model.addBody(body.ObjName, place.centre, body.Mass, place.size, body.ImageScale, collection.G);
        BodyImage image = i < mainImages.size() ? mainImages[i] : BodyImage();
        image.Width = image.Height = place.size;
        image.Position = {place.centre.X - place.size / 2, place.centre.Y - place.size / 2};
        image.Visible = place.visible;
        bodies.images.push_back(std::move(image));
    }
    return bodies;
}
