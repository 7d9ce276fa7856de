#pragma once

#include "engine/core/Vec2.h"

namespace Ravelnor::Engine {

class SceneObject;

/// The element that a press at this point of the screen lands on; null for none.
///
/// It is the frontmost raycast graphic, control or scroll view there that no ancestor clips away. A control that lies
/// in front of that one and whose touch area reaches the point takes its place, unless the point is on something that
/// takes clicks or drags of its own and that the control is not part of.
SceneObject* HitTest(Vec2 screenPoint);

} // namespace Ravelnor::Engine
