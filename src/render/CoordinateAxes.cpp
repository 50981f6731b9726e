#include "render/CoordinateAxes.h"

#include "core/MathRoutines.h"
#include "core/StringRoutines.h"
#include "render/DrawingScene.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Halves to even, as every pixel position of the program; for the sizes of pictures.
int roundHalfEven(double x) { return static_cast<int>(std::nearbyint(x)); }

// The grid is laid out in doubles throughout: the origin may lie any distance off screen, and a line
// index or a pixel position out there has no int. Halves to even.
double nearest(double x) { return std::nearbyint(x); }

// Grid lines can be told apart on screen only while doubles resolve a fraction of a pixel at the origin's
// distance, the lines lie that far apart, and doubles count every index exactly.
constexpr double WholeIndexLimit = 9007199254740992.0;  // 2^53
constexpr double PixelResolution = 0.25;

// The camera's projection of the xy-plane, in doubles (the camera rounds to singles, which at a far-off
// origin places lines hundreds of pixels wrong): a point (X, Y, 0) lies at depth Y sin + d and projects to
// x = Fr.X W + (W / S) d X / depth, y = Fr.Y H - (W / S) d Y cos / depth.
struct PlaneProjection {
    double s, c, d, perMetre, W, H, frX, frY;

    explicit PlaneProjection(const AxesView &view)
        : s(view.camera.sinPhi)
        , c(view.camera.cosPhi)
        , d(view.camera.d)
        , perMetre(double(view.W) / static_cast<float>(view.ScaleFactor))
        , W(view.W)
        , H(view.H)
        , frX(view.OrFrac.X)
        , frY(view.OrFrac.Y)
    {
    }
    double depth(double Y) const { return Y * s + d; }
    double nearDepth() const { return static_cast<float>(d) / 100.0f; }
    double x(double X, double Y) const { return frX * W + perMetre * d * X / depth(Y); }
    double y(double Y) const { return frY * H - perMetre * d * Y * c / depth(Y); }
    QPointF point(double X, double Y) const { return {x(X, Y), y(Y)}; }
    // Whether doubles can place neighbouring lines tick apart on screen.
    bool resolves(double tick) const
    {
        const double far = std::fabs(frX) * W + std::fabs(frY) * H + W + H;
        return far * std::numeric_limits<double>::epsilon() < PixelResolution && tick * perMetre > PixelResolution;
    }
};

// The whole indices k with lo <= k * tick <= hi inside [first, last]; empty (first > last) when none.
struct IndexRange {
    double first = 0.0, last = -1.0;
    double count() const { return last >= first ? last - first + 1 : 0.0; }
};

IndexRange indicesBetween(double lo, double hi, double tick, double first, double last)
{
    return {std::max(first, std::ceil(lo / tick)), std::min(last, std::floor(hi / tick))};
}

bool isEven(double k) { return std::fmod(k, 2.0) == 0.0; }

// Clips the segment a-b to the rectangle (Liang-Barsky); false when nothing of it lies inside.
bool clipToRect(QPointF &a, QPointF &b, const QRectF &rect)
{
    double t0 = 0.0, t1 = 1.0;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(), rect.bottom() - a.y()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (!(t0 <= t1))
        return false;
    const QPointF from = a;
    a = from + (b - from) * t0;
    b = from + (b - from) * t1;
    return true;
}

struct Grid {
    const AxesView &view;
    AxesLayout &layout;
    PlaneProjection plane;
    int labelW;
    int labelH;
    double xLabelTop;  // top of the labels just above the x-axis
    QRectF picture;    // the viewport with a pixel to spare, where lines are kept
    bool xAxisShown = false;
    bool yAxisShown = false;
    bool linesAlongYDrawn = false;  // the lines parallel to the y-axis, which the x-axis's labels name

    // Only what lies in the picture is kept: far-off boxes would only cost the painter.
    void label(const QRectF &box, Qt::Alignment vertical, const std::string &text, bool endsAtYAxis = false)
    {
        if (box.intersects(QRectF(0, 0, view.W, view.H)))
            layout.labels.push_back({box, Qt::AlignLeft | vertical, text, endsAtYAxis});
    }
    // Returns whether any of the line lies in the picture.
    bool line(QPointF a, QPointF b, bool axis)
    {
        if (!clipToRect(a, b, picture))
            return false;
        layout.lines.push_back({TPointF{float(a.x()), float(a.y())}, TPointF{float(b.x()), float(b.y())}, axis});
        return true;
    }
    std::string km(double metres) const { return FloatToDisplayStr(metres / 1000, view.locale); }
    // Doubles count the range's indices exactly.
    static bool resolved(const IndexRange &range)
    {
        return std::fabs(range.first) < WholeIndexLimit && std::fabs(range.last) < WholeIndexLimit;
    }
    // The lines of the range can be drawn one by one: more than two per pixel could not be told apart.
    bool drawable(const IndexRange &range) const
    {
        return resolved(range) && range.count() <= 2.0 * std::max(view.W, view.H);
    }

    void axisNames();
    void linesParallelToY();
    void xTickLabels();
    void linesParallelToX();
};

// The part of the plane's y range [from, to] in front of the near plane (the trails' rule), where a line
// parallel to the y-axis can be drawn; false when none of it is.
bool frontSpan(const PlaneProjection &plane, double from, double to, double &lo, double &hi)
{
    lo = from;
    hi = to;
    if (plane.s != 0.0) {
        const double limit = (plane.nearDepth() - plane.d) / plane.s;  // where the depth is the near one
        if (plane.s > 0.0)
            lo = std::max(lo, limit);
        else
            hi = std::min(hi, limit);
    }
    return lo <= hi && plane.depth(lo) > 0.0 && plane.depth(hi) > 0.0;
}

// The smallest index of the range where holds(k) is true, holds being false and then true along the
// range; one past the range when it never holds.
template <class Predicate>
double firstWhere(IndexRange range, Predicate holds)
{
    if (range.count() == 0 || !holds(range.last))
        return range.last + 1;
    double lo = range.first, hi = range.last;
    while (lo < hi) {
        const double mid = lo + std::floor((hi - lo) / 2);
        if (holds(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

void Grid::axisNames()
{
    double spanLo, spanHi;
    const bool front = frontSpan(plane, layout.jMin * layout.tick, layout.jMax * layout.tick, spanLo, spanHi);
    const double b = front ? plane.y(spanHi) : 0.0;  // the screen height of the y-axis's +y end
    const double L = nearest(view.W * view.OrFrac.X - labelW - 15);
    double T;
    if (b <= 60)
        T = 20;
    else if (b <= nearest(view.H / 2))
        T = nearest(b) - 60;
    else if (b <= nearest(view.H) - 60)
        T = nearest(b) + 5;
    else
        T = nearest(view.H) - 20;
    // An axis is named only where the picture shows it.
    if (yAxisShown)
        label(QRectF(L, T, labelW + 5, labelH), Qt::AlignVCenter, "y / km");
    if (xAxisShown)
        label(QRectF(nearest(view.W - 50), xLabelTop, labelW + 5, labelH), Qt::AlignVCenter, "x / km");
}

void Grid::linesParallelToY()
{
    const double tick = layout.tick;
    double Ya, Yb;
    if (!frontSpan(plane, layout.jMin * tick, layout.jMax * tick, Ya, Yb))
        return;
    // At depth D the picture's columns -1 to W + 1 show X from (-1 - Fr.X W) D / (W/S d) to
    // (W + 1 - Fr.X W) D / (W/S d); a line shows where a depth between those of its ends puts it inside.
    const double perDepth = 1.0 / (plane.perMetre * plane.d);
    auto lo = [&](double D) { return (-1.0 - plane.frX * plane.W) * perDepth * D; };
    auto hi = [&](double D) { return (plane.W + 1.0 - plane.frX * plane.W) * perDepth * D; };
    const double Da = plane.depth(Ya), Db = plane.depth(Yb);
    const IndexRange range =
        indicesBetween(std::min(lo(Da), lo(Db)), std::max(hi(Da), hi(Db)), tick, layout.iMin, layout.iMax);
    linesAlongYDrawn = drawable(range);
    if (!linesAlongYDrawn)
        return;
    for (double i = range.first; i <= range.last; ++i) {
        const bool shown = line(plane.point(i * tick, Ya), plane.point(i * tick, Yb), i == 0);
        yAxisShown = yAxisShown || (shown && i == 0);
    }
}

void Grid::xTickLabels()
{
    // Every point of the x-axis lies at depth d: line i crosses it at x = Fr.X W + i tick W / S.
    const double tick = layout.tick;
    const double origin = plane.frX * plane.W;
    const IndexRange range = indicesBetween((50 - origin) / plane.perMetre, (view.W - 50 + labelW - origin) / plane.perMetre,
                                            tick, layout.iMin, layout.iMax);
    if (!linesAlongYDrawn || !drawable(range))
        return;
    for (double i = range.first; i <= range.last; ++i) {
        if (i == 0 || !isEven(i))
            continue;
        const double L = nearest(plane.x(i * tick, 0.0)) - labelW / 2;
        if (L >= 50 && L <= view.W - 50)
            label(QRectF(L, xLabelTop, labelW, labelH), Qt::AlignVCenter, km(i * tick));
    }
}

void Grid::linesParallelToX()
{
    // A line parallel to the x-axis lies at one depth: behind the near plane no part of it can be shown.
    const double tick = layout.tick;
    double frontLo, frontHi;
    if (!frontSpan(plane, layout.jMin * tick, layout.jMax * tick, frontLo, frontHi))
        return;
    IndexRange range = indicesBetween(frontLo, frontHi, tick, layout.jMin, layout.jMax);
    if (range.count() == 0 || !resolved(range))
        return;
    // In front of the camera the screen height falls monotonically with Y while cos > 0 (rises while
    // cos < 0): the lines from the top of the picture down to a label's height below it follow by
    // bisection. The picture has a pixel to spare: doubles put a line on its edge a hair beyond it.
    const double top = picture.top(), bottom = picture.bottom() + labelH;
    auto y = [&](double j) { return plane.y(j * tick); };
    if (plane.c > 0.0) {
        range.first = firstWhere(range, [&](double j) { return y(j) <= bottom; });
        range.last = firstWhere(range, [&](double j) { return y(j) < top; }) - 1;
    } else if (plane.c < 0.0) {
        range.first = firstWhere(range, [&](double j) { return y(j) >= top; });
        range.last = firstWhere(range, [&](double j) { return y(j) > bottom; }) - 1;
    } else if (!(y(0) >= top && y(0) <= bottom)) {
        return;
    }
    if (!drawable(range))
        return;
    for (double j = range.first; j <= range.last; ++j) {
        const double a = y(j);
        if (a >= picture.top() && a <= picture.bottom()) {
            const bool shown = line(plane.point(layout.iMin * tick, j * tick), plane.point(layout.iMax * tick, j * tick), j == 0);
            xAxisShown = xAxisShown || (shown && j == 0);
        }
        if (j != 0 && isEven(j)) {
            const double L = nearest(view.W * view.OrFrac.X) - labelW;
            const double T = nearest(a) - labelH / 2;
            if (T >= 60 && T <= view.H - 20)
                label(QRectF(L, T, labelW, labelH), Qt::AlignTop, km(j * tick), true);
        }
    }
}

// The axes tasks get a pool of their own: a task waiting for the drawing lock must never hold a thread of
// the global pool, where Qt's own parallel image work may be queued by the thread that holds the lock.
// Its thread ends with the application: left to the end of the process, it freed its text caches after
// the fonts were gone, and they leaked.
QThreadPool &axesPool()
{
    static QThreadPool *const pool = [] {
        auto *created = new QThreadPool;
        created->setMaxThreadCount(1);
        qAddPostRoutine([] { axesPool().waitForDone(); });
        return created;
    }();
    return *pool;
}

// The grid reaches 8 lines beyond the origin on either side, and 10 more per view width that the
// origin lies away from the centre.
double halfRange(float orFrac) { return nearest(10 * std::fabs(double(orFrac) - 0.5)); }

} // namespace

AxesView AxesViewOf(const TCamera2D &camera, const TCelObjCollection &collection, const TViewport2D &viewport,
                    NumberLocale locale)
{
    return {camera,          collection.ScaleFactor,  collection.OrFrac,         viewport.width(), viewport.height(),
            viewport.FormScale(), viewport.WhiteBackground, locale};
}

AxesLayout LayOutAxes(const AxesView &view, int labelW, int labelH)
{
    AxesLayout layout;
    // Without a camera distance or a scale every grid point sits at the eye: there is nothing to draw.
    if (!(view.camera.d > 0) || !std::isfinite(view.camera.d) || !(view.ScaleFactor > 0) ||
        !std::isfinite(view.ScaleFactor) || !std::isfinite(view.OrFrac.X) || !std::isfinite(view.OrFrac.Y))
        return layout;
    layout.tick = RoundToNiceValue(view.ScaleFactor) / 10;
    const double fx = halfRange(view.OrFrac.X), fy = halfRange(view.OrFrac.Y);
    layout.iMin = -8 - fx;
    layout.iMax = fx + 8;
    layout.jMin = -8 - fy;
    layout.jMax = fy + 8;
    const PlaneProjection plane(view);
    // An origin so far off that doubles cannot place a line within a pixel leaves nothing to show.
    if (!plane.resolves(layout.tick))
        return layout;
    Grid grid{view, layout, plane, labelW, labelH, nearest(view.H * view.OrFrac.Y - labelH - 5),
              QRectF(-1, -1, view.W + 2, view.H + 2)};
    grid.linesParallelToY();
    grid.linesParallelToX();
    grid.axisNames();
    grid.xTickLabels();
    return layout;
}

QRectF LabelBoxFor(const AxesLayout::Label &label, qreal textWidth)
{
    const qreal extra = textWidth - label.box.width();
    if (!(extra > 0))
        return label.box;
    return label.endsAtYAxis ? label.box.adjusted(-extra, 0, 0, 0) : label.box.adjusted(-extra / 2, 0, extra / 2, 0);
}

void DrawAxes(const AxesView &view, TViewport2D &viewport)
{
    const QSize pixels(std::max(1, roundHalfEven(view.W * view.FormScale)), std::max(1, roundHalfEven(view.H * view.FormScale)));
    {
        DrawingScene scene(viewport.GridBM, [&](QImage &grid) {
            grid = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            grid.fill(Qt::transparent);
            grid.setDevicePixelRatio(view.FormScale);
        });
        if (!scene.isActive())
            return;
        QPainter &painter = scene.painter();
        const QColor colour = view.WhiteBackground ? QColor(0, 0, 0) : QColor(255, 255, 255);
        painter.setPen(QPen(colour, 1));
        const QFontMetricsF metrics(painter.font());
        const int labelW = roundHalfEven(metrics.horizontalAdvance(QStringLiteral("-5E11")) + 2);
        const int labelH = roundHalfEven(metrics.height()) + 2;
        const AxesLayout layout = LayOutAxes(view, labelW, labelH);
        if (layout.lines.empty())
            return;
        for (const auto &line : layout.lines) {
            painter.setOpacity(line.axis ? 0.8 : 0.4);
            painter.drawLine(QPointF(line.a.X, line.a.Y), QPointF(line.b.X, line.b.Y));
        }
        painter.setOpacity(1.0);
        for (const auto &label : layout.labels) {
            const QString text = QString::fromStdString(label.text);
            painter.drawText(LabelBoxFor(label, metrics.horizontalAdvance(text) + 2),
                             label.alignment | Qt::TextSingleLine, text);
        }
    }
    DrawingScene scene(viewport.picture());
    if (!scene.isActive())
        return;
    const QImage &grid = viewport.GridBM;
    const QRectF whole(0, 0, scene.picture().width() / view.FormScale, scene.picture().height() / view.FormScale);
    scene.painter().drawImage(whole, grid, QRectF(0, 0, grid.width(), grid.height()));
}

void DrawAxes(const TCamera2D &camera, const TCelObjCollection &collection, TViewport2D &viewport, NumberLocale locale)
{
    DrawAxes(AxesViewOf(camera, collection, viewport, locale), viewport);
}

void StartDrawAxes(const TCamera2D &camera, const TCelObjCollection &collection, TViewport2D &viewport,
                   NumberLocale locale)
{
    const AxesView view = AxesViewOf(camera, collection, viewport, locale);
    viewport.axesTaskStarted();
    // The hand-over happens under the drawing lock, and the task takes it before it reads what it was
    // given: the task's data is complete before its first read, by a rule the sanitizer can see too.
    std::lock_guard<std::mutex> handOver(DrawingScene::drawingLock());
    axesPool().start([view, &viewport] {
        { std::lock_guard<std::mutex> handedOver(DrawingScene::drawingLock()); }
        DrawAxes(view, viewport);
        viewport.axesTaskFinished();
    });
}
