#include "game/battle/visuals/WorldEnergyBar.h"

#include "engine/scene/Fields.h"
#include "engine/text/WorldLabel.h"
#include "engine/tween/Tweens.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/MonoFactoryManager.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr float TextRise = 0.055f;
constexpr float TextRiseSeconds = 0.85f;
constexpr float TextFadeSeconds = 1;

void giveBack(WorldLabel& label, float delay) {
    MonoFactoryManager::Instance()->Destroy(label, delay, WorldEnergyBar::TextPool);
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
    label.Tint = color;
    label.SetText(std::move(text));

    if (destroyDelay != 0) {
        giveBack(label, destroyDelay);
        return label;
    }
    Tweens::MoveLocalY(label.Owner(), position.Y + TextRise, TextRiseSeconds);
    Tweens::Fade(label, 0, TextFadeSeconds).OnComplete(label, [&label] { giveBack(label, 0); });
    return label;
}

Ref<WorldEnergyBar> EnergyBarOf(Leveler& unit) {
    return unit.AssetsGame().WorldEnergyBar.As<WorldEnergyBar>();
}

} // namespace Ravelnor::CurrentGame
