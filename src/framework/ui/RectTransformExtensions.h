#pragma once

#include "engine/canvas/RectTransform.h"

/// What the screens read of layout rectangles.
namespace Ravelnor::UI::RectTransformExtensions {

/// In canvas units. The detail overlays size their scrolling content by it.
inline float GetHeight(const RectTransform& rectTransform) {
    return rectTransform.Height();
}

} // namespace Ravelnor::UI::RectTransformExtensions
