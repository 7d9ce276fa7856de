/*
 * Sorts the current screen into a known shape by its width over height, read anew at each call.
 */
#include "framework/utilities/ScreenUtility.h"

#include "engine/core/Host.h"

namespace Ravelnor::Utilities::ScreenUtility {
namespace {

/// A range of width over height, both ends included.
struct Band {
    float From;
    float To;
    AspectRatio Shape;
};

/// The first that holds a screen decides.
constexpr Band Bands[] = {
    {1.32f, 1.34f, AspectRatio::Ratio_4_3},    {0.474f, 0.491f, AspectRatio::Ratio_18_37},
    {0.46f, 0.474f, AspectRatio::Ratio_18_39}, {0.495f, 0.513f, AspectRatio::Ratio_9_18},
    {0.513f, 0.53f, AspectRatio::Ratio_9_19},  {0.55f, 0.57f, AspectRatio::Ratio_9_16},
    {0.58f, 0.59f, AspectRatio::Ratio_75_128}, {0.60f, 0.61f, AspectRatio::Ratio_9_15},
    {0.62f, 0.63f, AspectRatio::Ratio_10_16},  {0.74f, 0.76f, AspectRatio::Ratio_3_4},
    {0.66f, 0.68f, AspectRatio::Ratio_2_3},    {0, 0.54f, AspectRatio::Narrow},
};

} // namespace

bool IsLandscape() {
    // A square screen does not count as landscape.
    return Screen::Current().Width > Screen::Current().Height;
}

AspectRatio GetAspectRatio() {
    const Vec2 size = Screen::Current().Size();
    // A height of 0 gives infinity or NaN, which no band holds, so the answer is Unknown.
    const float ratio = size.X / size.Y;
    // Order matters: 0.474 lies in two bands and goes to Ratio_18_37, which is listed first.
    // Narrow comes last to take only what the others leave, such as 0.535.
    for (const Band& band : Bands)
        if (ratio >= band.From && ratio <= band.To)
            return band.Shape;
    return AspectRatio::Unknown;
}

} // namespace Ravelnor::Utilities::ScreenUtility
