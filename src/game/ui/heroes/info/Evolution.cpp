/*
 * Draws the Evolve tab from the hero's star and rank levelers and runs the timed purchase of a
 * star. setEvolveView looks among the rank leveler's unlockables for the passive tied to the next
 * star, and that passive's quests decide whether the buy button or the quest icons appear. The
 * icons are borrowed from a shared list by changing their parent, so earlier ones are handed back
 * before new ones are placed. A tap starts evolve as a routine on UIManager; it buys partway
 * through the animation, then updates a statistic and refreshes the view, while isEvolving holds
 * off a second run.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/ui/UIAnimator.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "framework/utilities/NumberText.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/heroes/UIHeroInfoView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/StringHelpers.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/ConstantsManager.h"
#include "game/world/constants/GameConstants.h"

// The Evolve tab, and the evolution itself: the hero's icon flies to the middle of a darkened screen and swells, and
// the star is bought.

namespace Ravelnor::CurrentGame {
namespace {

namespace Numbers = Utilities::DoubleExtensions;
using WidgetParts::SetShown;

using namespace HeroScreenParts;

constexpr float RequiredQuestIconScale = 0.8f;
constexpr const char* MaximumEvolution = "You have reached maximum hero evolution";
constexpr double EvolutionDamageFactor = 2;

// Measured from the tap: the star is bought at 1.4 s, the shade is gone at 2.1 s and the copy at 2.2 s.
constexpr double BuyAfterSeconds = 1.4;
constexpr float FadeOutSeconds = 0.3f;
// The delay counts from the purchase, not from the tap: 1.4 + 0.4 + 0.3 gives the 2.1 s.
constexpr float FadeOutDelaySeconds = 0.4f;
// At 1.4 + 0.3 = 1.7 s the routine finishes and another evolution may start, while the copy stays
// for half a second more, until 2.2 s.
constexpr double FinishAfterSeconds = 0.3;
constexpr float CloneLingersSeconds = 0.5f;

/// The statistics of how many heroes have at least one to six stars.
constexpr AttributeValue HeroesWithStars[] = {AttributeValue::Faction_7,  AttributeValue::Faction_8,
                                              AttributeValue::Faction_9,  AttributeValue::Faction_10,
                                              AttributeValue::Faction_11, AttributeValue::Faction_12};

/// The rank at which the passive that stands for the star lies.
int unlockLevelForStar(int star) {
    // Stars count from one and the table from zero, so star 1 reads entry 0. A star outside the
    // table comes back as its own number instead of reading past the end.
    const auto& ranks = GameConstants::EvolveUpgradeRequiredRank;
    return star >= 1 && star <= static_cast<int>(ranks.size()) ? ranks[static_cast<std::size_t>(star - 1)] : star;
}

/// The star's own bonus, read from a copy so that the unlockable keeps its attributes; none without attributes.
std::string starBonus(const Unlockable& unlockable) {
    const StatModifier& modifier = unlockable.StatModifier;
    AttributeList copy = modifier.Attributes.List();
    if (copy.empty())
        return {};
    // The first attribute alone takes the modifier's stat type and multiple; IsGlobal picks which
    // of its two number fields receives the multiple.
    copy.front().StatType = modifier.StatType;
    if (modifier.IsGlobal)
        copy.front().ValueNumberGlobal = modifier.Multiple;
    else
        copy.front().ValueNumber = modifier.Multiple;
    return StringHelpers::GetBonusesAgainst(copy, true, true, true) +
           StringHelpers::GetBonusesResistance(copy, true, true);
}

bool isUnder(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* at = object.Parent(); at; at = at->Parent())
        if (at == &ancestor)
            return true;
    return false;
}

} // namespace

void UIHeroInfoView::setEvolveView() {
    GameSystems::Leveler* stars = Prestige(*leveler, StarLeveler);
    GameSystems::Leveler* rank = Prestige(*leveler, RankLeveler);
    if (!stars)
        return;
    const int next = stars->NextLevel();
    std::string text;
    if (stars->CurrentLevel == stars->MaxLevels)
        text = MaximumEvolution;
    else
        text = "Base damage and HP increased by " + Utilities::NumberText(EvolutionDamageFactor) +
               "x\nMax hero level increased to " +
               Utilities::GroupedText(ConstantsManager::GetMaxLevelForHeroStars(next)) + ", rank to " +
               Utilities::GroupedText(ConstantsManager::GetMaxRankForHeroStars(next)) + "\n";

    giveBackQuestIcons();
    // The star is open until a quest says otherwise: with no rank leveler, no matching passive or
    // no quests on it, the button shows.
    bool open = true;
    QuestList required;
    if (rank)
        for (const Ref<Unlockable>& unlockable : rank->GetUnlockables()) {
            if (unlockable->UnlockLevel != unlockLevelForStar(next) ||
                unlockable->UnlockableType != UnlockType::Passive)
                continue;
            text += starBonus(*unlockable);
            // Kept outside the loop because the quest icons are drawn from it afterwards. The
            // first matching passive settles the matter, and an empty quest reference counts as
            // not complete.
            required = unlockable->RequiredExternalQuests;
            for (const Ref<Quest>& quest : required)
                if (!quest || !quest->IsComplete) {
                    open = false;
                    break;
                }
            break;
        }

    if (open) {
        SetShown(BtnEvolveContainerEvolve, true);
        SetShown(TxtRequiredQuestsLabel, false);
        SetShown(RequiredQuestsContainer, false);
        if (BtnEvolveContainerEvolve && TxtBtnEvolveText && TxtBtnEvolveAmount && IconBtnEvolveCurrency)
            setEvolveButtonInfo(*BtnEvolveContainerEvolve, *TxtBtnEvolveText, *TxtBtnEvolveAmount,
                                *IconBtnEvolveCurrency);
        SetCurrencyIcon(IconBtnEvolveCurrency, Currencies ? FindStat(*Currencies, StatCode::ExtraCurrency2) : nullptr);
        if (TxtBtnEvolveAmount)
            TxtBtnEvolveAmount->SetText(Numbers::ToStringShort(stars->CostNextLevelGlobal().ValueComputedGlobal()));
    } else {
        SetShown(BtnEvolveContainerEvolve, false);
        SetShown(TxtRequiredQuestsLabel, true);
        SetShown(RequiredQuestsContainer, true);
        showRequiredQuests(required);
    }
    if (TxtBonuses)
        TxtBonuses->SetText(text);
}

// Has to run before showRequiredQuests places new icons, or those of the last hero could stay
// under the slots. The whole chain of parents is searched, since an icon is hung on a slot image
// and not on the container itself. Icons that sit elsewhere are left alone.
void UIHeroInfoView::giveBackQuestIcons() {
    // The icons belong to the quest screen: those shown here before go back to where the hub keeps them.
    if (QuestIcons && RequiredQuestsContainer)
        for (const Ref<UIGenericIconPartial>& icon : *QuestIcons)
            if (icon && isUnder(icon->Owner(), RequiredQuestsContainer->Owner()))
                icon->Owner().SetParent(&UIManager::Instance()->Unplaced()->Owner(), Keep::LocalPlacement);
}

void UIHeroInfoView::showRequiredQuests(const QuestList& quests) {
    for (const Ref<Image>& slot : QuestIconsContainers)
        SetShown(slot, false);

    // Quest x goes to slot x, and quests beyond the last slot are not shown: with three slots, a
    // fourth quest is left out. An empty quest reference leaves its slot hidden instead of moving
    // the others up.
    for (std::size_t x = 0; x < quests.size() && x < QuestIconsContainers.size(); ++x) {
        const Ref<Image>& slot = QuestIconsContainers[x];
        if (!slot || !quests[x])
            continue;
        slot->Owner().SetActive(true);
        if (!QuestIcons)
            continue;
        for (const Ref<UIGenericIconPartial>& icon : *QuestIcons) {
            // Hero and Id must both match, so an icon for another hero's quest with the same Id is
            // passed over.
            if (!icon || !icon->Quest || icon->Quest->ParentLeveler.Get() != leveler.Get() ||
                icon->Quest->Id != quests[x]->Id)
                continue;
            icon->Owner().SetActive(true);
            icon->Owner().SetParent(&slot->Owner(), Keep::LocalPlacement);
            // The change of parent keeps the local placement the icon had before, so position and
            // scale are set after it.
            icon->Owner().SetLocalPosition({0, 0});
            icon->Owner().SetLocalScale({RequiredQuestIconScale, RequiredQuestIconScale});
            icon->Clickable = true;
            icon->View = *this;
            icon->Refresh();
            break;
        }
    }
}

void UIHeroInfoView::setEvolveButtonInfo(Button& button, Label& txtLabel, Label& txtAmount, Image& iconCurrency) {
    GameSystems::Leveler* stars = Prestige(*leveler, StarLeveler);
    if (!stars)
        return;
    // Label, icon and amount are put back here because the path below rewrites or hides them for a
    // hero at full stars, and the same widgets serve the next hero shown.
    if (stars->CurrentLevel < stars->MaxLevels) {
        txtLabel.SetText(defaultBtnStarLabel);
        // A hero shown before may have left the options row's star label dimmed.
        if (TxtStarLabel)
            TxtStarLabel->Tint.A = 1;
        iconCurrency.Owner().SetActive(true);
        txtAmount.Owner().SetActive(true);
        makePriceAvailable(&button, TxtBtnEvolveAmount.Get(), TxtBtnEvolveText.Get(), nullptr,
                           Currencies && stars->CanLevelUp(*Currencies, 1));
        return;
    }
    if (button.Interactable())
        button.SetInteractable(false);
    txtLabel.SetText(MaxedLabel);
    if (TxtStarLabel) {
        Color faded = txtLabel.Tint;
        faded.A = DimmedAlpha;
        TxtStarLabel->Tint = faded;
    }
    iconCurrency.Owner().SetActive(false);
    txtAmount.Owner().SetActive(false);
}

void UIHeroInfoView::ClickBtnAddStar() {
    GameManager::Instance()->PlayerTookAction();
    // On the hub, which outlives a closed overlay, and for the hero of the tap, whichever the overlay shows later.
    if (leveler)
        UIManager::Instance()->StartRoutine(evolve(leveler));
}

// The hero arrives by value so that the routine holds its own reference across the waits, during
// which the view's leveler may change. It is tested again after the waits before it is used.
Routine UIHeroInfoView::evolve(Ref<GameSystems::Leveler> hero) {
    if (isEvolving)
        co_return;
    // Further taps end at the test above until the flag is cleared near the end. A new early exit
    // in between would have to clear it too, or no other evolution could start.
    isEvolving = true;
    Pulse(BtnEvolveContainerEvolve);
    AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.Evolve);

    Ref<UIGenericIconPartial> evolving = UIManager::Instance()->StartEvolution(*this, *hero, GenericIcon.Get());
    co_await Wait(BuyAfterSeconds);

    // The outcome of the purchase is not kept: if it is refused, the animation still runs out, and
    // the star count is read from the leveler below.
    if (hero)
        if (GameSystems::Leveler* stars = Prestige(*hero, StarLeveler))
            buyPrestigeLevel(*stars, 1);
    if (Ref<Image> fade = UIManager::Instance()->FadeUI())
        RenderManager::Fade(*fade, true, FadeOutSeconds, FadeOutDelaySeconds, 1);
    co_await Wait(FinishAfterSeconds);

    if (evolving) {
        // The copy outlives this call by CloneLingersSeconds, so it lets go of the hero first.
        evolving->RemoveLeveler();
        MonoFactoryManager::Instance()->Destroy(*evolving, CloneLingersSeconds, "");
    }
    isEvolving = false;
    const int starCount = hero ? PrestigeLevel(*hero, StarLeveler) : 0;
    // The statistic for the star count now reached is counted afresh over the heroes. With heroes
    // at 3, 2, 2 and 1 stars and this one having just reached 2, the count is 3 and goes to the
    // second entry. No stars, or more than the table covers, changes no statistic.
    if (starCount >= 1 && starCount <= static_cast<int>(std::size(HeroesWithStars)) && Heroes && GameStats) {
        int count = 0;
        for (const Ref<GameSystems::Leveler>& each : *Heroes)
            if (each && PrestigeLevel(*each, StarLeveler) >= starCount)
                ++count;
        if (Stat* statistic = FindStat(*GameStats, StatCode::Total, HeroesWithStars[starCount - 1]))
            statistic->SetValue(count, true, false);
    }
    Refresh();
}

} // namespace Ravelnor::CurrentGame
