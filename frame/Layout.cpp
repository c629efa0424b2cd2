#include "frame/Layout.h"

#include <algorithm>
#include <cmath>

namespace layout
{

namespace
{

constexpr double devicePixelsPerInch = 96;

// To the nearest quarter, halves up. The layout then moves in the steps
// users choose their scale in (Windows' 125, 150, 175 and 200 %, GNOME's
// Large Text at 1.25), and a font a little off the standard, such as
// GNOME's 11 pt on X where the standard is 10 pt, keeps the layout it was
// drawn for rather than one off by a pixel here and there; every layout
// value but the text's step is a multiple of 4, so a quarter puts them on
// whole pixels.
double ToNearestQuarter(double value)
{
    return std::floor(value * 4 + 0.5) / 4;
}

} // namespace

double ScaleFor(const TextAndDisplay& settings)
{
    const double displayScale = settings.windowDpi / devicePixelsPerInch;
    // Both in pixels at the window's DPI, so a larger DPI alone counts once.
    const double textRatio = (settings.fontPoints * settings.fontDpi)
                             / (settings.standardPoints * settings.windowDpi);
    return displayScale * std::max(1.0, ToNearestQuarter(textRatio));
}

int ToPixels(int units, double scale)
{
    return static_cast<int>(std::lround(units * scale));
}

Size ToPixels(Size units, double scale)
{
    return {ToPixels(units.width, scale), ToPixels(units.height, scale)};
}

Point ToPixels(Point units, double scale)
{
    return {ToPixels(units.x, scale), ToPixels(units.y, scale)};
}

Size ClientToHold(Size client, Point at, Size button, double scale)
{
    const int margin = ToPixels(edgeMargin, scale);
    return {std::max(client.width, at.x + button.width + margin),
            std::max(client.height, at.y + button.height + margin)};
}

Size ClientAt(double scale, const Chrome& chrome, Size button)
{
    const Size asked = ToPixels(clientSize, scale);
    return ClientToHold({asked.width, asked.height - chrome.bars}, ToPixels(buttonPosition, scale),
                        button, scale);
}

Size MinimumClientAt(double scale, Size button)
{
    const Size panelEnd = ToPixels(Size{panelPosition.x + panelSize.width + edgeMargin,
                                        panelPosition.y + panelSize.height},
                                   scale);
    return ClientToHold(panelEnd, ToPixels(buttonPosition, scale), button, scale);
}

double ScaleToFit(double wanted, Size workArea, const Chrome& chrome, Size button)
{
    double scale = wanted;
    while (scale > 1)
    {
        const Size client = ClientAt(scale, chrome, button);
        if (client.width + chrome.aroundClient.width <= workArea.width
            && client.height + chrome.aroundClient.height <= workArea.height)
        {
            break;
        }
        scale = std::max(1.0, scale - 0.25);
    }
    return scale;
}

} // namespace layout
