/*
 * Draws one hero's face, bars and effect marks, and turns a tap into the hero's rage ability.
 * SetLeveler binds the hero and draws everything once; from then on the HP bar's fill and the rage
 * stat drive the small bars, each followed by Refresh, while the effect marks follow an event of
 * their own. Refresh compares the hero's rage with isWiggling, so that frequent calls start or
 * stop the wiggle on a change and don't restart it. RemoveLeveler undoes the subscriptions and has
 * to run before another hero is bound.
 */
#include "game/ui/heroes/UIRagePartial.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/ui/UIAnimator.h"
#include "game/battle/BattleController.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/battle/visuals/UIEnergyBar.h"
#include "game/battle/visuals/WorldEnergyBar.h"
#include "game/director/GameManager.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

using namespace WidgetParts;

namespace {

constexpr const char* HelpfulMark = "+";
constexpr const char* HarmfulMark = "-";

/// The kinds of timed effect that count as help for the hero; every other kind is marked as harm.
constexpr AttributeValue HelpfulEffects[] = {AttributeValue::EffectType_Heal, AttributeValue::EffectType_Buff,
                                             AttributeValue::EffectType_Protected, AttributeValue::EffectType_Blessed,
                                             AttributeValue::EffectType_Enraged};

// One helpful kind among the attributes is enough, even if the effect carries other kinds as well.
bool isHelpful(const Unlockable& effect) {
    const AttributeList& attributes = effect.StatModifier.Attributes;
    return std::any_of(std::begin(HelpfulEffects), std::end(HelpfulEffects),
                       [&](AttributeValue kind) { return HasValue(attributes, kind); });
}

const Sprite* faceOf(Leveler& hero) {
    if (const Sprite* icon = hero.AssetsUI().Icon2)
        return icon;
    return FaceAttachment(hero);
}

bool isBattleRunning() {
    const Ref<BattleController>& battle = WorldManager::Instance()->BattleController;
    return battle && battle->IsBattleActive;
}

} // namespace

void UIRagePartial::Describe(Fields& fields) {
    UIPartialView::Describe(fields);
    fields("container", Container)("iconContainer", IconContainer)("icon", Icon);
    fields("energyBarHP", EnergyBarHP)("energyBarRage", EnergyBarRage)("buffContainer", BuffContainer);
    fields("buffIcons", BuffIcons);
}

void UIRagePartial::Initialize() {
    UIPartialView::Initialize();
    // The bars' pictures come on when a hero is bound and the bars are shown.
    if (EnergyBarHP)
        EnergyBarHP->IsVisible = true;
    if (EnergyBarRage)
        EnergyBarRage->IsVisible = true;
    // The resting colour and scale are taken here, before a wiggle or a click can alter them; both
    // animations later need them as their starting or end point.
    if (IconContainer)
        defaultColorIconContainer = IconContainer->Tint;
    defaultScale = Owner().LocalScale();
    maxBuffsCanShow = Count(BuffIcons);
}

// Binding

void UIRagePartial::SetLeveler(GameSystems::Leveler& hero) {
    // Has to be set before subscribeToBars, which looks up the HP bar and the rage stat through
    // it.
    leveler = hero;
    subscribeToBars(true);
    if (EnergyBarHP) {
        // Zero seconds here, unlike the handlers below: the bar should not glide from the previous
        // hero's value to this one's.
        EnergyBarHP->Change(GetHPPercentage(hero), 0, 0, false);
        EnergyBarHP->Show(true);
    }
    if (EnergyBarRage) {
        EnergyBarRage->Change(GetRagePercentage(hero), 0, 0, false);
        EnergyBarRage->Show(true);
    }
    hero.OnTemporaryUnlockableAdded.Add(*this, &UIRagePartial::refreshBuffs);
    Refresh();
    // Refresh does not draw the effect marks, so effects already running at binding need this call
    // of their own.
    refreshBuffs(hero, false);
}

// Does nothing on an empty button, so the rage bar can call it on its whole row. The hero is
// dropped last because its event is still needed for the removal.
void UIRagePartial::RemoveLeveler() {
    if (!leveler)
        return;
    leveler->OnTemporaryUnlockableAdded.Remove(*this, &UIRagePartial::refreshBuffs);
    wiggle(false);
    subscribeToBars(false);
    leveler = {};
}

// A hero may lack either source; the missing one is skipped both when subscribing and when letting
// go.
void UIRagePartial::subscribeToBars(bool subscribe) {
    if (subscribe) {
        watchedHPBar = EnergyBarOf(*leveler);
        watchedRage = FindStat(leveler->StatsGlobal(), StatCode::Rage);
    }
    if (watchedHPBar)
        watchedHPBar->OnFillChanged.Subscribe(subscribe, *this, &UIRagePartial::onFillChanged);
    if (watchedRage)
        watchedRage->OnValueChanged.Subscribe(subscribe, *this, &UIRagePartial::onStatChanged);
    if (!subscribe) {
        watchedHPBar = {};
        watchedRage = {};
    }
}

// Drawing

void UIRagePartial::Refresh() {
    if (!leveler)
        return;
    GameSystems::Leveler& hero = *leveler;
    if (Icon)
        Icon->Picture = faceOf(hero);

    // While the wiggle is paused, full rage colours the bar but leaves isWiggling false;
    // PauseWiggle(false) then starts the movement.
    if (IsMaxRage(hero)) {
        if (!isWiggling) {
            if (EnergyBarRage)
                EnergyBarRage->Fill->Tint = ConstantsManager::ColorRageBarFull;
            if (!isWigglePaused)
                wiggle(true);
        }
    } else if (isWiggling) {
        if (EnergyBarRage)
            EnergyBarRage->Fill->Tint = ConstantsManager::ColorRageBarNotFull;
        wiggle(false);
    }

    if (Icon)
        Icon->Tint.A = IsAlive(hero) ? 1.0f : DeadFaceAlpha;
}

void UIRagePartial::wiggle(bool wiggle) {
    // Without this check a repeated call would restart the colour tween and the movement.
    if (wiggle == isWiggling)
        return;
    const Color to = wiggle ? ConstantsManager::ColorRageBarFull : defaultColorIconContainer;
    if (IconContainer) {
        // A tween still running towards the other colour would compete with the new one for the
        // same tint.
        colorTween.Kill();
        colorTween = Tweens::Tint(*IconContainer, to, WiggleColorSeconds);
    }
    if (Container)
        RenderManager::WiggleRageContainer(Container->Owner(), Name(), wiggle,
                                           wiggle ? WiggleStepSeconds : WiggleStopSeconds);
    isWiggling = wiggle;
}

// Below full rage this just records the flag, which Refresh reads once the rage is full.
void UIRagePartial::PauseWiggle(bool pause) {
    isWigglePaused = pause;
    if (leveler && IsMaxRage(*leveler))
        wiggle(!pause);
}

// The hero is used unchecked here, because the subscription lasts no longer than the binding.
void UIRagePartial::onStatChanged(Stat& /*stat*/, double /*oldValue*/, double /*newValue*/) {
    if (EnergyBarRage)
        EnergyBarRage->Change(GetRagePercentage(*leveler), BarChangeSeconds, 0, true);
    Refresh();
}

void UIRagePartial::onFillChanged(WorldEnergyBar& /*bar*/, double newFillPercentage) {
    if (EnergyBarHP)
        EnergyBarHP->Change(newFillPercentage, BarChangeSeconds, 0, true);
    // A change of HP can mean death or revival, which Refresh shows in the opacity of the face.
    Refresh();
}

void UIRagePartial::refreshBuffs(GameSystems::Leveler& hero, bool /*added*/) {
    std::vector<bool> running; // helpful or not, for each effect in use
    for (const Ref<Unlockable>& effect : hero.GetTemporaryUnlockables())
        if (effect->CurrentUseType == InUseType::InUse)
            running.push_back(isHelpful(*effect));
    if (running.empty()) {
        SetShown(BuffContainer, false);
        return;
    }

    for (const Ref<Label>& mark : BuffIcons)
        SetShown(mark, false);
    // Both passes share this counter, so helpful effects get the labels first and harmful ones
    // what is left. With four labels and the effects harm, help, help, harm, harm, the marks read
    // + + - - and the last harm is dropped.
    int shown = 0;
    const auto fill = [&](bool helpful) {
        for (bool each : running) {
            if (each != helpful || shown >= maxBuffsCanShow)
                continue;
            Label& mark = *At(BuffIcons, shown++);
            mark.SetText(helpful ? HelpfulMark : HarmfulMark);
            mark.Tint = helpful ? ConstantsManager::ColorPositiveEffect : ConstantsManager::ColorNegativeEffect;
            mark.Owner().SetActive(true);
        }
    };
    fill(true);
    fill(false);
    SetShown(BuffContainer, true);
}

// Using

void UIRagePartial::UseRageAbility() {
    if (!leveler)
        return;
    GameSystems::Leveler& hero = *leveler;
    // Checked before the click animation, so a tap that cannot fire the ability gives no visible
    // response.
    if (!IsMaxRage(hero) || !IsAlive(hero) || !isBattleRunning())
        return;
    if (Container)
        UI::UIAnimator::ClickButton(Container->Owner(), UI::UIEase::ButtonClick4, defaultScale);
    if (Unlockable* rage = GetRageAbility(hero))
        rage->Use();
}

void UIRagePartial::OnPointerClick(const PointerEvent& /*event*/) {
    // Reported for any tap on the button, even one that fires nothing.
    GameManager::Instance()->PlayerTookAction();
    UseRageAbility();
}

} // namespace Ravelnor::CurrentGame
