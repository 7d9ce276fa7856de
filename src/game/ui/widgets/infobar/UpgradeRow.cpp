// How a list row draws an upgrade or ability: its name, its description in words, and a buy button that offers its
// next level or its unlock, says what it waits for, or says that it is done.

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/utilities/DoubleExtensions.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/WidgetParts.h"

namespace Ravelnor::CurrentGame {

using namespace WidgetParts;

namespace {

// Shown for an upgrade that is unlocked and has no levels of its own.
constexpr const char* WordActive = "Active";
// The line break parts the word from the number that setUpgradeState appends, so an unlock level
// of 3 reads "Rank" above "3".
constexpr const char* WordRank = "Rank\n";
constexpr const char* WordLevel = "Level\n";

void enableImage(const Ref<Image>& image, bool enabled) {
    if (image)
        image->Enabled = enabled;
}

} // namespace

// Unlockable must be set, since it is dereferenced unchecked. Rows share their parts with other
// kinds of content, so those an upgrade does not use are switched off here.
void UIGenericInfoBarPartial::refreshUpgrade() {
    SetShown(TxtName, true);
    SetShown(TxtDescription, true);
    for (const Ref<Image>& part : {DpsContainer, IconGuardian, IconMisc, ExpiresContainer})
        SetShown(part, false);
    SetShown(TxtDamageType, false);
    SetShown(TxtClass, false);
    SetShown(TxtBuyCount, false);
    SetText(TxtName, Unlockable->UnlockableName);
    SetText(TxtDescription, UpgradeDescription(*Unlockable));

    setUpgradeState();

    // A levelled upgrade says when it has no levels left, whatever the state said.
    const Ref<LevelerBase>& own = Unlockable->Leveler;
    if (!own)
        return;
    // Runs after setUpgradeState because it overrides the price that was just shown: at level 5 of
    // 5 the price and coin go and the closing word takes their place, while at 4 of 5 the price
    // stays.
    const bool more = own->CurrentLevel < own->MaxLevels;
    SetShown(TxtPrice, more);
    SetShown(IconCurrency, more);
    SetShown(TxtMisc, !more);
    if (!more)
        SetText(TxtMisc, WordMaxLevel);
}

void UIGenericInfoBarPartial::setUpgradeState() {
    GameSystems::Unlockable& upgrade = *Unlockable;
    const Ref<LevelerBase>& own = upgrade.Leveler;
    const StatList noCurrencies;
    // With no currencies given, affordability is tested against an empty wallet. The empty list is
    // a named local because wallet is a reference and needs something that outlives this line.
    const StatList& wallet = Currencies ? *Currencies : noCurrencies;
    const auto showPrice = [this](double price) {
        currentPrice = price;
        SetText(TxtPrice, DoubleExtensions::ToStringShort(price, false));
        SetShown(TxtPrice, true);
        SetShown(IconCurrency, true);
        SetShown(TxtMisc, false);
        SetShown(LockedOverlay, false);
    };

    if (upgrade.Unlocked && own) {
        setCurrencyIcon();
        makePriceAvailable(own->CanLevelUp(wallet, 1));
        showPrice(own->CostForMultipleLevelsGlobal(CostForNumberOfLevels, 0).ValueComputedGlobal());
        return;
    }
    if (upgrade.Unlocked) {
        // Takes the price's colour at full opacity, so the word is solid even where the price was
        // faded.
        if (TxtMisc)
            TxtMisc->Tint = (TxtPrice ? TxtPrice->Tint : TxtMisc->Tint).WithAlpha(1);
        SetText(TxtMisc, WordActive);
        enableImage(BtnBuyImage, false);
        SetShown(TxtMisc, true);
        SetShown(TxtPrice, false);
        SetShown(IconCurrency, false);
        SetShown(LockedOverlay, false);
        return;
    }

    // Undoes the switch-off in the branch above when the same row is drawn again for a locked
    // upgrade.
    enableImage(BtnBuyImage, true);
    // A missing Leveler counts as not reached, so the code past the next return can use Leveler
    // unchecked.
    const bool levelReached = Leveler && Leveler->CurrentLevel >= upgrade.UnlockLevel;
    // An upgrade that unlocks by itself is never offered for sale, even once the level is reached.
    if (upgrade.AutoUnlock || !levelReached) {
        makePriceAvailable(false);
        SetText(TxtMisc, (upgrade.AutoUnlock ? WordRank : WordLevel) + std::to_string(upgrade.UnlockLevel));
        SetShown(TxtMisc, true);
        SetShown(LockedOverlay, true);
        SetShown(TxtPrice, false);
        SetShown(IconCurrency, false);
        return;
    }

    setCurrencyIcon();
    makePriceAvailable(Leveler->CanUnlockUnlockable(wallet, upgrade));
    const StatList costs = Leveler->GetCostsForUnlockableGlobal(upgrade);
    // Only the first cost is shown; an upgrade without costs shows a price of 0.
    showPrice(costs.empty() ? 0 : costs.front()->ValueComputedGlobal());
}

void UIGenericInfoBarPartial::setCurrencyIcon() {
    // A price of no known currency shows no coin rather than the template's.
    if (!IconCurrency)
        return;
    IconCurrency->Picture = StatPrice && StatPrice->StatType ? StatPrice->StatType->Icon : nullptr;
    IconCurrency->Tint = Color{};
}

} // namespace Ravelnor::CurrentGame
