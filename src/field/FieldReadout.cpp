#include "field/FieldReadout.h"

#include "core/UserText.h"
#include "core/WriteRoutines.h"

#include <algorithm>

bool PointOnBodyImage(const FieldModel &model, TPointF P)
{
    for (size_t i = 0; i < model.size(); ++i) {
        if (VectorLength(P.X - model.x[i], P.Y - model.y[i]) < model.imageWidth[i] / 2)
            return true;
    }
    return false;
}

std::vector<std::string> FieldReadoutLines(const FieldModel &model, const TCollectionOptions &options, TPointF P,
                                           NumberLocale locale)
{
    std::vector<std::string> lines;
    if (options.ShowFieldLines) {
        const TPointF F = FieldAtScreenPoint(model, P);
        lines.push_back(WithArguments(UserText("FieldReadout", "Field strength: %1 N/kg"),
                                      {FormatNumber(VectorLength(F.X, F.Y), locale)}));
    }
    if (options.ShowEquipots) {
        // Narrowed like every other readout value of the view.
        const float V = static_cast<float>(PotentialAtScreenPoint(P, model));
        lines.push_back(WithArguments(UserText("FieldReadout", "Potential: %1 J/kg"), {FormatNumber(V, locale)}));
    }
    for (size_t i = 0; i < model.size(); ++i) {
        const float km = static_cast<float>(model.metresPerPixel / 1000 *
                                            VectorLength(P.X - model.x[i], P.Y - model.y[i]));
        lines.push_back(WithArguments(UserText("FieldReadout", "Distance to %1 : %2 km"),
                                      {model.names[i], FormatNumber(km, locale)}));
    }
    return lines;
}

MemoFieldPlace PlaceMemoField(TPointF click, float viewWidth, float viewHeight, float width, float height)
{
    MemoFieldPlace place{click.X, click.Y, width, height};
    if (click.X >= viewWidth - width)
        place.x = viewWidth - width - 4;
    if (click.Y >= viewHeight - height)
        place.y = viewHeight - height - 4;
    // A view smaller than the panel shows it from its top left corner.
    place.x = std::max(0.0f, place.x);
    place.y = std::max(0.0f, place.y);
    return place;
}

std::vector<std::string> FieldReadoutAt(const FieldModel &model, const TCollectionOptions &options, TPointF P,
                                        NumberLocale locale)
{
    if (PointOnBodyImage(model, P))
        return {};
    return FieldReadoutLines(model, options, P, locale);
}
