/*
 * Fits a backdrop's three layers to the screen's shape and puts them back where they first stood.
 * Initialize sets the widths and, on first use, records the positions of the backdrop and its
 * layers. Deinitialize returns everything there and lets the next Initialize set the widths again.
 * Widths, layers and recorded positions share one order (top, middle, bottom) and are matched by
 * index.
 */
#include "game/battle/visuals/Background.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/utilities/ScreenUtility.h"

namespace Ravelnor::CurrentGame {

namespace {

/// Top, middle and bottom.
std::array<float, 3> layerWidths(ScreenUtility::AspectRatio shape) {
    using enum ScreenUtility::AspectRatio;
    switch (shape) {
    case Ratio_4_3: return {80, 100, 160};
    case Ratio_9_16:
    case Ratio_9_17:
    case Narrow: return {60, 76, 120};
    case Ratio_3_4:
    case Ratio_75_128: return {65, 100, 125};
    case Ratio_18_39:
    case Ratio_18_37:
    case Ratio_9_18:
    case Ratio_9_19: return {60, 75, 115};
    default: return {60, 76, 125};
    }
}

} // namespace

void Background::Describe(Fields& fields) {
    fields.Required("backgroundName", BackgroundName);
    fields.Required("imageBottom", ImageBottom).Required("imageMiddle", ImageMiddle).Required("imageTop", ImageTop);
}

void Background::Initialize() {
    if (std::exchange(Initialized, true))
        return;
    const auto widths = layerWidths(ScreenUtility::GetAspectRatio());
    for (std::size_t i = 0; i < LayerCount; ++i) {
        SpriteRenderer& layer = *layers()[i];
        layer.SetSize({widths[i], layer.Size().Y});
        // The backdrop's own position is stored after the loop, because its absence is what marks
        // the first use here. Later uses keep the first record, even if the layers have scrolled
        // since.
        if (!defaultPosition)
            defaultLayerPositions[i] = layer.Owner().Position();
    }
    defaultPosition = defaultPosition.value_or(Owner().Position());
}

void Background::Deinitialize() {
    SetToDefaultPosition();
    Initialized = false;
}

void Background::SetToDefaultPosition() {
    if (!defaultPosition)
        return;
    Owner().SetPosition(*defaultPosition); // first, because the layers move with it
    for (std::size_t i = 0; i < LayerCount; ++i) {
        SceneObject& layer = layers()[i]->Owner();
        // A scroll still running would carry the layer off again after it is put back.
        Tweens::Kill(layer);
        layer.SetPosition(defaultLayerPositions[i]);
    }
}

bool Background::PicturesAreIn() const {
    std::vector<const Sprite*> pictures;
    for (const SpriteRenderer* layer : layers())
        pictures.push_back(layer->Picture);
    // The qualifier is needed, because inside this class the bare name finds this method.
    return Engine::PicturesAreIn(pictures);
}

void Background::LetPicturesGo() const {
    for (const SpriteRenderer* layer : layers())
        if (layer->Picture)
            layer->Picture->Region.Source->LetGo();
}

std::array<SpriteRenderer*, Background::LayerCount> Background::layers() const {
    return {&*ImageTop, &*ImageMiddle, &*ImageBottom};
}

} // namespace Ravelnor::CurrentGame
