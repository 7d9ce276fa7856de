#pragma once

#include "engine/core/Enum.h"
#include "engine/graphics/Renderer.h"

#include <optional>

namespace Ravelnor::Engine {

class Sprite;

/// How a sprite fills a size other than its own. Endless repeats it to both sides as far as the camera sees, whatever
/// the width, so that no edge of a backdrop can ever show.
RAVELNOR_ENUM(SpriteMode, Simple, Sliced, Tiled, Endless);

/// Shows a sprite in the world, with its pivot on the object's position.
class SpriteRenderer : public Renderer {
public:
    const Sprite* Picture = nullptr;
    SpriteMode Mode = SpriteMode::Simple;

    /// Mirror it about its pivot. Unlike a negative scale, they leave the object's children alone.
    bool FlipX = false;
    bool FlipY = false;

    /// In local units: the sprite's own until one is set. The pivot keeps its place in proportion.
    Vec2 Size() const;
    void SetSize(Vec2 size) { chosenSize = size; }

    Rect Bounds() const override;
    void Draw(DrawList& list, const Affine& toScreen) const override;
    void Describe(Fields& fields) override;

private:
    Rect area() const;

    std::optional<Vec2> chosenSize;
};

} // namespace Ravelnor::Engine
