#include "render/CameraRoutines.h"

#include <cmath>

void TCamera2D::Reset()
{
    Phi = 0.0f;
    Theta = 1.5707964f;
}

void TCamera2D::setAngle(float phiRadians)
{
    Phi = phiRadians;
    sinPhi = std::sin(Phi);
    cosPhi = std::cos(Phi);
}

TPointF TCamera2D::RealPosToScreenPos(const TMYPoint3D &WorldCoord, float aScale, float W, float H, TPointF Fr) const
{
    return CameraCoordToScreenPos(CameraCoord(WorldCoord), aScale, W, H, Fr);
}

TPointF TCamera2D::RealPosToScreenPosImage(const TMYPoint3D &WorldCoord, float aScale, float W, float H, TPointF Fr,
                                           float ImW, float ImH) const
{
    const TPointF p = RealPosToScreenPos(WorldCoord, aScale, W, H, Fr);
    return {p.X - ImW / 2, p.Y - ImH / 2};
}

bool TCamera2D::ClipToNearPlane(TMYPoint3D &a, TMYPoint3D &b) const
{
    const bool aInFront = IsInFrontOfNearPlane(a), bInFront = IsInFrontOfNearPlane(b);
    if (aInFront == bInFront)
        return aInFront;
    // Depth is linear along the segment, so exactly one point of it lies on the plane.
    const double nearDepth = d / 100.0f;
    if (!(nearDepth > 0.0))
        return false;  // without a distance to the eye no point of the plane projects
    TMYPoint3D &behind = aInFront ? b : a;
    const TMYPoint3D &front = aInFront ? a : b;
    const double t = (nearDepth - front.Z) / (behind.Z - front.Z);
    behind = front + (behind - front) * t;
    behind.Z = nearDepth;
    return true;
}
