#pragma once

#include "engine/Engine.h"

/// The orientation and the shape of the screen, for the code that lays it out.
namespace Ravelnor::Utilities::ScreenUtility {

RAVELNOR_ENUM(AspectRatio, Unknown = 0, Ratio_16_9 = 1, Ratio_16_10 = 2, Ratio_4_3 = 3, Ratio_3_2 = 4, Ratio_9_16 = 5,
              Ratio_10_16 = 6, Ratio_3_4 = 7, Ratio_2_3 = 8, Ratio_9_15 = 9, Ratio_18_39 = 10, Ratio_18_37 = 11,
              Ratio_9_18 = 12, Ratio_75_128 = 13, Ratio_9_19 = 14, Ratio_9_17 = 15, Narrow = 16);

bool IsLandscape();

/// Unknown for every landscape shape but 4:3.
AspectRatio GetAspectRatio();

} // namespace Ravelnor::Utilities::ScreenUtility
