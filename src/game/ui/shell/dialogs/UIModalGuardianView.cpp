/*
 * Shows one guardian in a dialog of two tabs, its info and its ascensions, and carries out an
 * ascension. ShowGuardian swaps the bound guardian and opens the dialog; from then on changes in
 * its stats, its cost or the raid coins lead back to Refresh, which rewrites the common texts and
 * then the open tab. One button serves both tabs, closing the dialog on the first and starting the
 * evolve routine on the second. That routine waits, pays, raises the level, cleans up and saves,
 * with isEvolving keeping a second run out.
 */
#include "game/ui/shell/dialogs/UIModalGuardianView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/ui/RectTransformExtensions.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "framework/utilities/NumberText.h"
#include "framework/utilities/PersistManager.h"
#include "game/battle/party/Party.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/director/GameManager.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/shell/dialogs/ClickFeedback.h"
#include "game/ui/widgets/StringHelpers.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {

using WidgetParts::SetAlpha;
using WidgetParts::SetText;

namespace {

using Utilities::PercentageShowType;
namespace Numbers = Utilities::DoubleExtensions;

// The evolution: the screen darkens, the icon swells and flies to the front, and the ascension lands.
constexpr double EvolveSeconds = 1.4;
constexpr float FadeOutSeconds = 0.3f;
constexpr float FadeOutDelaySeconds = 0.4f;
constexpr double SettleSeconds = 0.3;
// Counted from the moment the ascension lands, the fade ends at 0.4 + 0.3 = 0.7 seconds and the
// cloned icon goes at 0.3 + 0.5 = 0.8, so the icon outlasts the fade.
constexpr float CloneLingersSeconds = 0.5f;
constexpr float SaveAfterSeconds = 1;

constexpr const char* AscensionText =
    "Guardians seek to ascend to higher planes of existence. Help them and you will gain incredible power.";

std::string percentage(double multiple) {
    return Numbers::ToStringPercent(multiple, PercentageShowType::Increase);
}

// The first prestige leveler stands for the ascension. Null means that the guardian has none,
// which the callers show as ascension level 0.
GameSystems::Leveler* ascensionOf(const GameSystems::Leveler& guardian) {
    return guardian.PrestigeLevelers.empty() ? nullptr : guardian.PrestigeLevelers.front().Get();
}

const Attribute* factionOf(const GameSystems::Leveler& guardian) {
    for (const Attribute& attribute : guardian.Attributes)
        if (attribute.Name == AttributeName::Faction)
            return &attribute;
    return nullptr;
}

/// The bonus that an ascension gives, as a line or two of text.
std::string ascensionBonus(const Unlockable& unlockable) {
    const StatModifier& modifier = unlockable.StatModifier;
    // The stat type and the multiple are written into the first entry of a local list, so the
    // unlockable's own modifier stays as it was.
    AttributeList copy = modifier.Attributes.List();
    if (copy.empty())
        return {};
    copy.front().StatType = modifier.StatType;
    copy.front().ValueNumber = modifier.Multiple;
    // The BonusAgainst attribute decides the wording; a modifier without it is described as a
    // resistance.
    if (HasName(modifier.Attributes, AttributeName::BonusAgainst))
        return StringHelpers::GetBonusesAgainst(copy, true, false, true);
    return StringHelpers::GetBonusesResistance(copy, false, true);
}

} // namespace

void UIModalGuardianView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields("container", Container)("btnClose", BtnClose)("scrollContainer", ScrollContainer);
    fields("scrollContent", ScrollContent)("txtHeader", TxtHeader)("viewOptionsContainer", ViewOptionsContainer);
    fields("btnInfo", BtnInfo)("btnAscension", BtnAscension)("infoContainer", InfoContainer);
    fields("txtDamageBonus", TxtDamageBonus)("txtHPBonus", TxtHPBonus)("txtMoreInfo", TxtMoreInfo);
    fields("ascensionContainer", AscensionContainer)("btnAscend", BtnAscend);
    fields("iconBtnAscendCurrency", IconBtnAscendCurrency)("txtBtnAscendText", TxtBtnAscendText);
    fields("txtBtnAscendAmount", TxtBtnAscendAmount)("iconContainer", IconContainer)("txtName", TxtName);
    fields("txtLevel", TxtLevel)("txtXP", TxtXP)("txtDescription", TxtDescription);
    fields("ascensionLevelInfo", AscensionLevelInfo)("genericIcon", GenericIcon);
}

void UIModalGuardianView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("btnClickGuardianViewType", *this, &UIModalGuardianView::btnClickGuardianViewType);
    actions("ClickBtnAscend", *this, &UIModalGuardianView::ClickBtnAscend);
    actions("ClickBtnClose", *this, &UIModalGuardianView::ClickBtnClose);
}

// A full party has its own factor and is tested first. Below that the bonus grows by a fixed step:
// two heroes of a larger party give 1 + 2 * XpBonusPerHero. Zero or fewer give the neutral 1.
float UIModalGuardianView::XpBonusFactor(int heroesOfFaction) {
    if (heroesOfFaction == PartySize)
        return XpBonusFullParty;
    if (heroesOfFaction <= 0)
        return 1;
    return 1 + XpBonusPerHero * static_cast<float>(heroesOfFaction);
}

void UIModalGuardianView::Initialize() {
    // From here GenericIcon means the dialog's own copy and no longer the template. A guardian
    // bound before this point would be given to the template instead, so Initialize has to come
    // before SetLeveler.
    if (GenericIcon && IconContainer) {
        UIGenericIconPartial& copy =
            MonoFactoryManager::Instance()->Clone(*GenericIcon, IconContainer.Get(), true, false, "");
        copy.Cloned = true;
        copy.Owner().SetLocalPosition({0, 0});
        copy.Owner().SetLocalScale({IconScale, IconScale});
        copy.View = *this;
        copy.Initialize();
        GenericIcon = copy;
    }
    // Whether an ascension can be paid for changes with this balance, so the dialog listens to it.
    // Currencies must be set by now, or the subscription is left out.
    if (Currencies)
        if (Stat* raidCoins = FindStat(*Currencies, StatCode::ExtraCurrency3))
            raidCoins->OnValueChanged.Add(*this, &UIModalGuardianView::RefreshIfVisible);
    UIView::Initialize();
}

// Replaces the bound guardian without letting the former one go. RemoveLeveler has to run first,
// or the former guardian keeps its handlers and goes on refreshing this dialog.
void UIModalGuardianView::SetLeveler(GameSystems::Leveler& guardian) {
    leveler = guardian;
    guardian.OnStatsAndCostsRecalculated.Add(*this, &UIModalGuardianView::RefreshIfVisible);
    // The cost is kept, so that RemoveLeveler unsubscribes from the same object that was
    // subscribed to here.
    boundCost = guardian.CostGlobal();
    boundCost->OnValueChanged.Add(*this, &UIModalGuardianView::RefreshIfVisible);
    if (GenericIcon) {
        // The icon's own subscriptions to the guardian before go with it.
        GenericIcon->RemoveLeveler();
        GenericIcon->SetLeveler(guardian);
    }
}

// May be called with nothing bound, as ShowGuardian does on its first use. The icon keeps its
// guardian until the next SetLeveler.
void UIModalGuardianView::RemoveLeveler() {
    if (leveler)
        leveler->OnStatsAndCostsRecalculated.Remove(*this, &UIModalGuardianView::RefreshIfVisible);
    if (boundCost)
        boundCost->OnValueChanged.Remove(*this, &UIModalGuardianView::RefreshIfVisible);
    leveler = {};
    boundCost = {};
}

void UIModalGuardianView::Show(bool newGuardian, int handSpot) {
    SetText(TxtHeader, newGuardian ? "Guardian Summoned!" : "Guardian Info");
    // Kept until the dialog closes, when closeAndShowHand reads it; -1 asks for no hand.
    showHandSpot = handSpot;
    UIView::Show();
}

void UIModalGuardianView::ShowGuardian(GameSystems::Leveler& guardian, bool newGuardian, int handSpot) {
    RemoveLeveler();
    SetLeveler(guardian);
    // Each guardian opened this way starts on the info tab, whichever tab was used last.
    ViewType = GuardianViewType::Info;
    Show(newGuardian, handSpot);
}

// Counts the active heroes that carry the value of the guardian's faction. No guardian, no faction
// attribute or no active party gives 0, which leaves the XP factor at 1.
int UIModalGuardianView::heroesOfFaction() const {
    const Attribute* faction = leveler ? factionOf(*leveler) : nullptr;
    if (!faction || !HeroesActive)
        return 0;
    int count = 0;
    for (const Ref<GameSystems::Leveler>& hero : HeroesActive->Levelers())
        if (hero && HasValue(hero->Attributes, faction->Value))
            ++count;
    return count;
}

void UIModalGuardianView::Refresh() {
    // With no guardian bound the texts stay as they are and only the base view refreshes.
    if (!leveler) {
        UIView::Refresh();
        return;
    }
    GameSystems::Leveler& guardian = *leveler;
    const int n = heroesOfFaction();
    const int heroes = HeroesActive ? HeroesActive->Count() : 0;
    const float xpFactor = XpBonusFactor(n);
    const GameSystems::Leveler* ascension = ascensionOf(guardian);
    const int ascensionLevel = ascension ? ascension->CurrentLevel : 0;
    // The cap depends on the ascension level, so a guardian at its cap can gain levels again once
    // it has ascended.
    const int levelCap = ConstantsManager::GetMaximumLevelForGuardianAscension(ascensionLevel);

    if (const Unlockable* display = guardian.GetUnlockableForDisplay()) {
        SetText(TxtName, display->ReferenceName);
        // Has to come before the tabs are refreshed, because the ascension tab replaces this
        // description with its own text.
        SetText(TxtDescription, display->Description);
    }
    SetText(TxtLevel, Utilities::GroupedText(guardian.CurrentLevel));
    if (guardian.CurrentLevel < levelCap) {
        // The party's factor and the global XP bonus multiply: 1.5 and 1.2 make 1.8, which is
        // shown as an increase. Without a bonus leveler the second factor is 1.
        const Ref<GameSystems::Leveler>& bonus = ConstantsManager::Instance()->BonusGuardianMultipleXP;
        const double xpBonus = bonus ? bonus->StatGlobal().ValueComputedGlobal() : 1;
        SetText(TxtXP, Numbers::ToStringShort(GetCurrentXP(guardian)) + "/" +
                           Numbers::ToStringShort(GetMaxXP(guardian)) + " (" +
                           percentage(static_cast<double>(xpFactor) * xpBonus) + " bonus)");
    } else {
        SetText(TxtXP, "max level, must ascend");
    }

    if (ViewType == GuardianViewType::Ascension) {
        showTab(AscensionContainer, InfoContainer);
        refreshAscension();
    } else {
        showTab(InfoContainer, AscensionContainer);
        refreshInfo(n, heroes);
    }
    // The button of the open tab is disabled and the other one enabled, so a press can only lead
    // to the other tab.
    if (BtnInfo)
        BtnInfo->SetInteractable(ViewType == GuardianViewType::Ascension);
    if (BtnAscension)
        BtnAscension->SetInteractable(ViewType == GuardianViewType::Info);
    if (GenericIcon)
        GenericIcon->Refresh();
    UIView::Refresh();
}

void UIModalGuardianView::showTab(const Ref<RectTransform>& shown, const Ref<RectTransform>& hidden) {
    if (shown && ScrollContent) {
        // The grid's cell takes the height of the shown part and keeps its width, so the scroll
        // range follows the tab that is open.
        ScrollContent->SetCellSize({ScrollContent->CellSize().X, UI::RectTransformExtensions::GetHeight(*shown)});
        shown->Owner().SetActive(true);
        shown->Owner().SetParent(&ScrollContent->Owner(), Keep::LocalPlacement);
        shown->Owner().SetLocalScale({1, 1});
    }
    if (hidden) {
        // Moved out of the grid and under the dialog itself, so that the scroll content holds only
        // the open tab.
        hidden->Owner().SetParent(&Owner(), Keep::LocalPlacement);
        hidden->Owner().SetActive(false);
    }
}

// Both multiples start at 1, which means no bonus. If several BonusFor attributes name the same
// stat, the last one counts.
void UIModalGuardianView::refreshInfo(int heroesOfFaction, int heroes) {
    double damage = 1;
    double hp = 1;
    for (const Attribute& bonus : leveler->GetAttributesComputed(nullptr, StatCode::Null)) {
        if (bonus.Name != AttributeName::BonusFor)
            continue;
        if (bonus.StatType.Code() == StatCode::Damage)
            damage = bonus.ValueNumberGlobal;
        else if (bonus.StatType.Code() == StatCode::HP)
            hp = bonus.ValueNumberGlobal;
    }
    // The bonus averaged over the party; an empty party shares nothing.
    const double share = heroes > 0 ? static_cast<double>(heroesOfFaction) / heroes : 0;
    const std::string count = " (" + std::to_string(heroesOfFaction) + "/" + std::to_string(heroes) + " heroes)";
    // Only the part above 1 is shared out: a damage multiple of 1.5 with 2 of 4 heroes gives 0.5 *
    // 0.5 + 1 = 1.25.
    SetText(TxtDamageBonus, percentage((damage - 1) * share + 1) + count);
    SetText(TxtHPBonus, percentage((hp - 1) * share + 1) + count);
    // These are the full multiples, not the averaged ones, as the text speaks of each matching
    // hero.
    SetText(TxtMoreInfo, "Active heroes with this guardian's affinity gain:\n+" + percentage(damage) + " damage\n+" +
                             percentage(hp) + " HP");
    // On this tab the ascend button reads "Close" and must always be pressable, even if the
    // ascension tab greyed it before.
    makeAscendAvailable(true);
    if (TxtBtnAscendAmount)
        TxtBtnAscendAmount->Owner().SetActive(false);
    if (IconBtnAscendCurrency)
        IconBtnAscendCurrency->Owner().SetActive(false);
    SetText(TxtBtnAscendText, "Close");
}

void UIModalGuardianView::refreshAscension() {
    GameSystems::Leveler* ascension = ascensionOf(*leveler);
    const int level = ascension ? ascension->CurrentLevel : 0;
    for (const Ref<Label>& label : AscensionLevelInfo)
        if (label)
            label->Owner().SetActive(false);
    SetText(TxtDescription, AscensionText);

    for (std::size_t i = 0; i < AscensionLevelInfo.size(); ++i) {
        const Ref<Label>& label = AscensionLevelInfo[i];
        if (!label)
            continue;
        // Ascensions count from 1 and the labels from 0, so the first label stands for ascension
        // 1.
        const int k = static_cast<int>(i) + 1;
        label->Owner().SetActive(true);
        std::string bonus;
        if (ascension)
            for (const Ref<Unlockable>& unlockable : ascension->Unlockables)
                if (unlockable && unlockable->UnlockLevel == k) {
                    // The first unlockable of this level supplies the text; later ones of the same
                    // level are not shown.
                    bonus = ascensionBonus(*unlockable);
                    break;
                }
        // At ascension level 2, rows 1 and 2 are in full colour, row 3 is greyed but tells its
        // bonus, and rows from 4 on are greyed and show HiddenBonus.
        if (k > level + 1)
            bonus = HiddenBonus;
        label->SetText(StringHelpers::NumberToSt(k) + " Ascension\n   " + bonus);
        label->Tint.A = k > level ? GreyedAlpha : 1.0f;
    }

    if (ascension && level < ascension->MaxLevels) {
        const int guardianLevel = leveler->CurrentLevel;
        const int needed = ConstantsManager::GetMinimumLevelForGuardianAscension(level + 1);
        const bool canPay = Currencies && ascension->CanLevelUp(*Currencies, 1);
        // Both conditions must hold, but the caption below speaks only of the level. A guardian
        // that is high enough but cannot be paid for keeps the ascension caption on a greyed
        // button, beside its price.
        makeAscendAvailable(canPay && guardianLevel >= needed);
        if (TxtBtnAscendAmount)
            TxtBtnAscendAmount->Owner().SetActive(true);
        if (IconBtnAscendCurrency)
            IconBtnAscendCurrency->Owner().SetActive(true);
        SetText(TxtBtnAscendText, guardianLevel < needed ? "Unlocks at level " + std::to_string(needed)
                                                         : StringHelpers::NumberToSt(level + 1) + " Ascension");
        if (IconBtnAscendCurrency && Currencies)
            if (const Stat* raidCoins = FindStat(*Currencies, StatCode::ExtraCurrency3))
                if (raidCoins->StatType && raidCoins->StatType->Icon)
                    IconBtnAscendCurrency->Picture = raidCoins->StatType->Icon;
        SetText(TxtBtnAscendAmount, Numbers::ToStringShort(ascension->CostNextLevelGlobal().ValueComputedGlobal()));
    } else {
        // Reached at the last ascension and also by a guardian that has no ascension at all; both
        // get the same caption.
        makeAscendAvailable(false);
        if (TxtBtnAscendAmount)
            TxtBtnAscendAmount->Owner().SetActive(false);
        if (IconBtnAscendCurrency)
            IconBtnAscendCurrency->Owner().SetActive(false);
        SetText(TxtBtnAscendText, "Max Ascension Attained");
    }
}

void UIModalGuardianView::makeAscendAvailable(bool available) {
    if (BtnAscend)
        BtnAscend->SetInteractable(available);
    const float alpha = available ? 1.0f : GreyedAlpha;
    SetAlpha(TxtBtnAscendAmount.Get(), alpha);
    SetAlpha(TxtBtnAscendText.Get(), alpha);
    SetAlpha(IconBtnAscendCurrency.Get(), alpha);
}

void UIModalGuardianView::btnClickGuardianViewType(int type) {
    if (!IsVisible())
        return;
    // Any number but that of the ascension tab opens the info tab. The type is set before the
    // sound, since the line after picks the pressed button by it.
    ViewType =
        type == static_cast<int>(GuardianViewType::Ascension) ? GuardianViewType::Ascension : GuardianViewType::Info;
    ClickFeedback::Play((ViewType == GuardianViewType::Ascension ? BtnAscension : BtnInfo).Get());
    if (ScrollContent) {
        SceneObject& content = ScrollContent->Owner();
        // Returns the content to its top, as the new tab may be shorter than the distance scrolled
        // on the old one.
        content.SetLocalPosition({content.LocalPosition().X, 0});
    }
    Refresh();
}

void UIModalGuardianView::ClickBtnAscend() {
    ClickFeedback::Animate(BtnAscend.Get());
    if (!IsVisible())
        return;
    if (ViewType == GuardianViewType::Ascension) {
        // On the hub, which outlives a closed dialog, so that the evolution always ends and lifts the shade.
        if (leveler)
            UIManager::Instance()->StartRoutine(evolve(leveler));
        return;
    }
    // Reached only on the info tab, where this button closes the dialog.
    Hide(0);
    AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.ButtonClick);
    closeAndShowHand();
}

void UIModalGuardianView::ClickBtnClose() {
    // A press that arrives after the dialog is hidden is dropped, so the hand is not shown a
    // second time.
    if (!IsVisible())
        return;
    ClickFeedback::Play(BtnClose.Get());
    Hide(0);
    closeAndShowHand();
}

// A press that reaches the view itself closes it too, without a button animation or a click.
void UIModalGuardianView::OnPointerDown(const PointerEvent& /*event*/) {
    if (!IsVisible())
        return;
    Hide(0);
    closeAndShowHand();
}

void UIModalGuardianView::closeAndShowHand() {
    if (showHandSpot != -1)
        GameManager::Instance()->ShowHand(static_cast<HandSpot>(showHandSpot));
}

// The guardian is held by value in the routine, so binding the dialog to another one during the
// waits does not change which guardian ascends.
Routine UIModalGuardianView::evolve(Ref<GameSystems::Leveler> guardian) {
    // A second press during the 1.4 + 0.3 seconds of waiting ends here, before it can start
    // another animation or pay again.
    if (isEvolving)
        co_return;
    isEvolving = true;
    Ref<UIGenericIconPartial> evolving = UIManager::Instance()->StartEvolution(*this, *guardian, GenericIcon.Get());
    co_await Wait(EvolveSeconds);

    // Asked again after the wait, because the balance may have changed since the press. If it no
    // longer suffices, nothing is paid or raised, but the clean-up below still runs.
    if (GameSystems::Leveler* ascension = guardian ? ascensionOf(*guardian) : nullptr;
        ascension && Currencies && ascension->CanLevelUp(*Currencies, 1)) {
        // Paid while the ascension is still at its old level, so the price taken is that of the
        // level about to be gained.
        ascension->SubtractCostsForLevel(*Currencies, 1);
        ascension->LevelUp(true);
        ClickFeedback::Animate(BtnAscend.Get());
        AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.Ascend);
    }
    if (Ref<Image> fade = UIManager::Instance()->FadeUI())
        RenderManager::Fade(*fade, true, FadeOutSeconds, FadeOutDelaySeconds, 1);
    co_await Wait(SettleSeconds);

    if (evolving) {
        // The clone lets go of the guardian at once, though it stays on screen a little longer, so
        // later changes no longer reach it.
        evolving->RemoveLeveler();
        MonoFactoryManager::Instance()->Destroy(*evolving, CloneLingersSeconds, "");
    }
    PersistManager::Instance()->PersistData(SaveAfterSeconds);
    // Cleared before the refresh and only after the last wait, so a new ascension can start from
    // here on.
    isEvolving = false;
    Refresh();
}

} // namespace Ravelnor::CurrentGame
