#pragma once

#include "engine/canvas/Graphic.h"

namespace Ravelnor::Engine {

class Sprite;

/// The edge from which a partly filled image grows.
RAVELNOR_ENUM(FillOrigin, Left, Right, Bottom, Top);

/// A sprite in a canvas element. One with borders is stretched in nine slices; any other keeps its proportions, in the
/// middle of the rectangle, unless it is told to stretch. Without a sprite it draws nothing, unless it is solid.
class Image : public Graphic {
public:
    const Sprite* Picture = nullptr; ///< `sprite` in content

    /// Drawn in the picture's place while it is set. It is how a button changes its face.
    const Sprite* Override = nullptr;

    bool IsSolid = false; ///< a plain rectangle of its colour
    bool Stretch = false;
    float BorderScale = 1;

    /// The share of it that is shown, from 0 to 1.
    float FillAmount = 1;
    FillOrigin FillFrom = FillOrigin::Left;

    void Draw(DrawList& list, Color shade) override;
    void Describe(Fields& fields) override;
};

} // namespace Ravelnor::Engine
