#pragma once

// The engine's everyday vocabulary, for the headers of the layers above it.

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Numbers.h"
#include "engine/scene/SceneObject.h"

namespace Ravelnor {
using namespace Engine;
}
