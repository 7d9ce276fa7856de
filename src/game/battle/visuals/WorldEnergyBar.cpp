#include "game/battle/visuals/WorldEnergyBar.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/text/WorldLabel.h"
#include "engine/tween/Tweens.h"

#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/MonoFactoryManager.h"
#include <algorithm>
#include <vector>

namespace Ravelnor::CurrentGame {

namespace {

constexpr float TextRise = 0.055f;
constexpr float TextRiseSeconds = 0.85f;
constexpr float TextFadeSeconds = 1;

// Between two texts stacked one over the other, in the world.
constexpr float StackGap = 0.01f;

/// The least size of a floating text on the screen, in the interface's units: that of the numbers in its lists. A
/// screen held upright shows the battlefield smaller than one held sideways, and would shrink the texts with it.
constexpr float LeastScreenSize = 11.5f;

/// Grows the text, if need be, to the least size on the screen.
void keepReadable(WorldLabel& label) {
    const Camera* camera = Camera::Main();
    const std::vector<Canvas*> canvases = CanvasSystem::Current().ActiveCanvases();
    if (!camera || canvases.empty())
        return;
    const float pixels =
        label.Style.Size * camera->ToScreen().Direction(label.Owner().World().Direction({0, 1})).Length();
    const float size = pixels / canvases.front()->ScaleFactor();
    if (size > 0 && size < LeastScreenSize)
        label.Owner().SetLocalScale(label.Owner().LocalScale() * (LeastScreenSize / size));
}

void giveBack(WorldLabel& label, float delay) {
    MonoFactoryManager::Instance()->Destroy(label, delay, WorldEnergyBar::TextPool);
}

/// A text on show over some unit, and the height in its bar at which it comes to rest.
struct ShownText {
    Ref<WorldLabel> Label;
    float RestY;
};

/// Every text on show, over all the units, so that a new one can be put clear of them.
std::vector<ShownText>& shownTexts() {
    static std::vector<ShownText> shown;
    std::erase_if(shown, [](const ShownText& each) { return !each.Label || !each.Label->Owner().IsActive(); });
    return shown;
}

/// How far up the world a step of 1 up the bar goes.
float worldPerStep(const WorldLabel& label) {
    const SceneObject* bar = label.Owner().Parent();
    return bar ? bar->World().Direction({0, 1}).Y : 1;
}

/// All that the text covers in the world from now until it comes to rest.
Rect sweep(const WorldLabel& label, float restY) {
    const Rect now = label.Bounds();
    const float rise = (restY - label.Owner().LocalPosition().Y) * worldPerStep(label);
    return {now.Min + Vec2{0, std::min(rise, 0.0f)}, now.Max + Vec2{0, std::max(rise, 0.0f)}};
}

bool overlap(const Rect& first, const Rect& second) {
    return !first.Intersection(second).IsEmpty();
}

/// Raises the new text over those on show that it would run into, on its way up or at rest, until it runs into none.
/// Texts that come together, such as a critical hit and its number, so stand one over the other, and the first text
/// after a quiet spell starts where the bar puts it.
void stackClear(WorldLabel& label, float rise) {
    std::vector<ShownText>& shown = shownTexts();
    std::erase_if(shown, [&](const ShownText& each) { return each.Label.Get() == &label; });
    const float step = worldPerStep(label);
    for (std::size_t pass = 0; pass <= shown.size() && step > 0; ++pass) {
        const Vec2 position = label.Owner().LocalPosition();
        const Rect mine = sweep(label, position.Y + rise);
        float clearAbove = mine.Min.Y;
        for (const ShownText& other : shown)
            if (const Rect theirs = sweep(*other.Label, other.RestY); overlap(mine, theirs))
                clearAbove = std::max(clearAbove, theirs.Max.Y + StackGap);
        if (clearAbove <= mine.Min.Y)
            break;
        label.Owner().SetLocalPosition(position + Vec2{0, (clearAbove - mine.Min.Y) / step});
    }
    shown.push_back({label, label.Owner().LocalPosition().Y + rise});
}

} // namespace

void WorldEnergyBar::Describe(Fields& fields) {
    EnergyBar::Describe(fields);
    fields.Required("txtInfo", txtInfo);
}

void WorldEnergyBar::OnCreated() {
    txtInfo->Owner().SetActive(false);
    EnergyBar::OnCreated();
}

WorldLabel& WorldEnergyBar::ShowText(std::string text, Color color, float yOffset, float destroyDelay) {
    WorldLabel& label = MonoFactoryManager::Instance()->Clone(*txtInfo, "txtInfo", &Owner(), TextPool);
    const Vec2 position = txtInfo->Owner().LocalPosition() + Vec2{0, yOffset};
    label.Owner().SetLocalScale(txtInfo->Owner().LocalScale());
    label.Owner().SetLocalPosition(position);
    keepReadable(label);
    label.Tint = color;
    label.SetText(std::move(text));
    if (destroyDelay != 0) {
        stackClear(label, 0);
        giveBack(label, destroyDelay);
        return label;
    }
    // A rising text leaves its unit where it appeared, so that a unit that steps forward or is thrown back does not
    // carry it into the texts over its neighbours.
    const float rise = TextRise * worldPerStep(label);
    label.Owner().SetParent(nullptr, Keep::WorldPlacement);
    stackClear(label, rise);
    Tweens::MoveLocalY(label.Owner(), label.Owner().LocalPosition().Y + rise, TextRiseSeconds);
    Tweens::Fade(label, 0, TextFadeSeconds).OnComplete(label, [&label] { giveBack(label, 0); });
    return label;
}

Ref<WorldEnergyBar> EnergyBarOf(Leveler& unit) {
    return unit.AssetsGame().WorldEnergyBar.As<WorldEnergyBar>();
}

} // namespace Ravelnor::CurrentGame
