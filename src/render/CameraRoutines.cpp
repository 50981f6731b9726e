#include "render/CameraRoutines.h"

#include <algorithm>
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

namespace {

// CameraCoord without rounding: (X, -Y cos - Z sin, Y sin - Z cos + d).
TMYPoint3D exactCameraCoord(const TCamera2D &camera, const TMYPoint3D &W)
{
    const double s = camera.sinPhi, c = camera.cosPhi;
    return {W.X, -W.Y * c - W.Z * s, W.Y * s - W.Z * c + double(camera.d)};
}

} // namespace

ViewPoint TCamera2D::ProjectExact(const TMYPoint3D &WorldCoord, double aScale, double W, double H, TPointF Fr) const
{
    const TMYPoint3D c = exactCameraCoord(*this, WorldCoord);
    const double u = double(d) * c.X / c.Z, v = double(d) * c.Y / c.Z;
    return {u * W / aScale + double(Fr.X) * W, v * W / aScale + double(Fr.Y) * H};
}

bool TCamera2D::ScreenPosToPlane(ViewPoint p, double planeZ, double aScale, double W, double H, TPointF Fr,
                                 TMYPoint3D &world) const
{
    const double s = sinPhi, c = cosPhi, dd = d;
    const double u = (p.X - double(Fr.X) * W) * aScale / W;
    const double v = (p.Y - double(Fr.Y) * H) * aScale / W;
    // v = d Yc / Zc with Yc = -Y c - z s and Zc = Y s - z c + d, solved for Y; the divisor vanishes where
    // the line of sight runs parallel to the plane.
    const double divisor = v * s + dd * c;
    if (divisor == 0.0)
        return false;
    const double Y = (v * planeZ * c - v * dd - dd * planeZ * s) / divisor;
    const double depth = Y * s - planeZ * c + dd;
    if (!(depth > dd / 100.0) || !std::isfinite(depth))
        return false;
    world = {u * depth / dd, Y, planeZ};
    return true;
}

double TCamera2D::PlaneViewAngle(const TMYPoint3D &WorldCoord) const
{
    // The eye sits at the origin of camera coordinates; the plane's normal, the world's z-axis, points
    // along (0, -sin, -cos) there.
    const TMYPoint3D c = exactCameraCoord(*this, WorldCoord);
    const double length = c.Length();
    if (!(length > 0.0))
        return 0.0;
    return std::asin(std::min(1.0, std::fabs(-double(sinPhi) * c.Y - double(cosPhi) * c.Z) / length));
}
