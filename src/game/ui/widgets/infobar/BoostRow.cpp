// How a list row draws a boost: its name and description, a price in a currency, a video or the word of a free gift,
// and while it runs the time left with, for most boosts, a button that pauses it.

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/utilities/AdManager.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/Timer.h"
#include "game/director/GameManager.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/WidgetParts.h"

namespace Ravelnor::CurrentGame {

using namespace WidgetParts;

namespace {

constexpr const char* WordFree = "Get\nFree";

bool isRunning(const Unlockable& boost) {
    return boost.CurrentUseType == InUseType::InUse || boost.CurrentUseType == InUseType::Paused;
}

template <class T>
void dim(const Ref<T>& part, bool dimmed) {
    if (part)
        part->Tint = part->Tint.WithAlpha(dimmed ? UIGenericInfoBarPartial::DimmedAlpha : 1);
}

} // namespace

bool UIGenericInfoBarPartial::IsFreeBoost(std::string_view id) {
    return id == FreePortalCoinsBoost || id == FreeGemsBoost;
}

void UIGenericInfoBarPartial::refreshBoost() {
    // A leveler that is neither a hero nor an item, and has nothing to show for itself, draws nothing.
    const GameSystems::Unlockable* shown = boostShown();
    if (!shown)
        return;
    const GameSystems::Unlockable& boost = *shown;
    const bool video = StatPrice && StatPrice->Code() == StatCode::Ad;
    const bool free = IsFreeBoost(Leveler->Id);
    SetShown(TxtName, true);
    SetShown(TxtDescription, true);
    SetShown(IconMisc, video);
    SetShown(TxtPrice, !video && !free);
    SetShown(IconCurrency, !video && !free);

    const Ref<Timer>& duration = boost.TimerInfo.DurationTimer;
    if (isRunning(boost)) {
        // The button shows what a tap does: play while paused, pause while it runs.
        const bool paused = boost.CurrentUseType == InUseType::Paused;
        SetShown(ImgPlay, paused);
        SetShown(ImgPause, !paused);
        SetShown(ExpiresContainer, true);
        if (duration)
            refreshExpires(*duration);
        // Time that runs while the game is closed cannot be held, and the damage boost is not to be saved for later.
        const StatCode modified = boost.StatModifier.StatType.Code();
        SetShown(BtnPause, duration && !duration->RunsOffline && modified != StatCode::Damage);
    } else {
        SetShown(ExpiresContainer, false);
        SetShown(BtnPause, false);
    }

    for (const Ref<Image>& part : {DpsContainer, IconGuardian, LockedOverlay})
        SetShown(part, false);
    for (const Ref<Label>& part : {TxtDamageType, TxtClass, TxtMisc, TxtBuyCount})
        SetShown(part, false);
    if (TxtName)
        TxtName->SetText(boost.UnlockableName);
    if (TxtDescription)
        TxtDescription->SetText(boost.Description);

    setBoostBuyButton(boost);
    if (GameManager::Instance()->HasPermanentBoosts && !free) {
        if (BtnBuy)
            BtnBuy->SetInteractable(false);
        dim(IconMisc, true);
    }
}

void UIGenericInfoBarPartial::setBoostBuyButton(const GameSystems::Unlockable& boost) {
    const auto enable = [this](bool enabled) {
        if (BtnBuy)
            BtnBuy->SetInteractable(enabled);
    };
    const Ref<Timer>& duration = boost.TimerInfo.DurationTimer;
    if (StatPrice && StatPrice->Code() == StatCode::Ad) {
        const bool full = isRunning(boost) && duration && duration->TimeLeft() > MostSecondsBeforeAnotherVideo;
        const bool available = AdManager::Instance()->AdIsAvailable(VideoPlacement) && !full;
        enable(available);
        dim(IconMisc, !available);
        return;
    }
    if (IsFreeBoost(Leveler->Id)) {
        SetShown(TxtMisc, true);
        if (TxtMisc)
            TxtMisc->SetText(WordFree);
        const bool waiting = boost.CurrentUseType == InUseType::InUse;
        enable(!waiting);
        dim(TxtMisc, waiting);
        return;
    }
    enable(true);
    dim(TxtPrice, false);
    dim(IconMisc, false);
    setCurrencyIcon();
    currentPrice = Leveler->Cost().ValueComputed();
    if (TxtPrice)
        TxtPrice->SetText(DoubleExtensions::ToStringShort(currentPrice, false));
}

} // namespace Ravelnor::CurrentGame
