#pragma once

#include "game/Rules.h"

#include <array>
#include <optional>

namespace Ravelnor::CurrentGame {

/// An area's backdrop: three layers that scroll at different speeds as the party walks on. It records where it stood
/// when it was first used, and goes back there whenever it is reused.
class Background : public Component {
public:
    static constexpr const char* PoolName = "Background";

    std::string BackgroundName; ///< areas whose backdrops have the same name share the one that is shown
    Ref<SpriteRenderer> ImageBottom;
    Ref<SpriteRenderer> ImageMiddle;
    Ref<SpriteRenderer> ImageTop;
    bool Initialized = false;

    void Describe(Fields& fields) override;

    /// Sets the layers' widths for the screen's shape. Does nothing while initialised.
    void Initialize();
    void Deinitialize();
    void SetToDefaultPosition();

    /// Whether the pictures of its layers have come. Asks for those that have not to come first.
    bool PicturesAreIn() const;

    /// For when the battlefield leaves this backdrop: the graphics device lets go of its layers' pictures at once,
    /// rather than holding them for a place that may not come back soon.
    void LetPicturesGo() const;

private:
    static constexpr std::size_t LayerCount = 3;
    std::array<SpriteRenderer*, LayerCount> layers() const;

    std::optional<Vec2> defaultPosition;
    std::array<Vec2, LayerCount> defaultLayerPositions;
};

} // namespace Ravelnor::CurrentGame
