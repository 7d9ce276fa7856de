#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::Engine {
class Button;
class GridLayout;
class Image;
class Label;
class RectTransform;
class ScrollView;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {
class Party;
class UIGenericIconPartial;
} // namespace Ravelnor::CurrentGame

namespace Ravelnor::CurrentGame {

RAVELNOR_ENUM(GuardianViewType, Info = 1, Ascension = 2);

/// A guardian's strength: on the Info tab its level and XP, and what heroes of its faction gain beside it; on the
/// Ascension tab its ascensions, bought with raid coins once it is strong enough, each with a short evolution.
class UIModalGuardianView : public UI::UIView, public PointerDownHandler {
public:
    static constexpr int PartySize = 5;
    /// Each hero of the guardian's faction adds this much to the XP it earns; a full party of them triples it.
    static constexpr float XpBonusPerHero = 0.25f;
    static constexpr float XpBonusFullParty = 3;
    static constexpr float IconScale = 1.1f;
    static constexpr float GreyedAlpha = 0.5f;
    static constexpr const char* HiddenBonus = "? ? ? ? ? ? ? ? ? ?";

    // The scene's parts
    Ref<RectTransform> Container;
    Ref<Button> BtnClose;
    Ref<ScrollView> ScrollContainer;
    Ref<GridLayout> ScrollContent;
    Ref<Label> TxtHeader;
    Ref<SceneObject> ViewOptionsContainer;
    Ref<Button> BtnInfo;
    Ref<Button> BtnAscension;
    Ref<RectTransform> InfoContainer;
    Ref<Label> TxtDamageBonus;
    Ref<Label> TxtHPBonus;
    Ref<Label> TxtMoreInfo;
    Ref<RectTransform> AscensionContainer;
    Ref<Button> BtnAscend;
    Ref<Image> IconBtnAscendCurrency;
    Ref<Label> TxtBtnAscendText;
    Ref<Label> TxtBtnAscendAmount;
    Ref<SceneObject> IconContainer;
    Ref<Label> TxtName;
    Ref<Label> TxtLevel;
    Ref<Label> TxtXP;
    Ref<Label> TxtDescription;
    std::vector<Ref<Label>> AscensionLevelInfo;
    /// The template at first; its own copy once initialised.
    Ref<UIGenericIconPartial> GenericIcon;

    // Handed over by the hub at start-up
    Ref<Party> HeroesActive;
    Ref<Party> GuardiansActive;
    const std::vector<Ref<Stat>>* Currencies = nullptr;

    GuardianViewType ViewType = GuardianViewType::Info;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    Ref<GameSystems::Leveler> Leveler() const { return leveler; }
    bool IsEvolving() const { return isEvolving; }
    int ShowHandSpot() const { return showHandSpot; }

    void Initialize() override;
    void Refresh() override;

    void SetLeveler(GameSystems::Leveler& guardian);
    void RemoveLeveler();

    using UIView::Show;
    /// The heading greets a new guardian; the hand goes to the spot when the player leaves (-1 for none).
    void Show(bool newGuardian, int handSpot);
    /// All that an opener does: binds the guardian afresh and shows it on its Info tab.
    void ShowGuardian(GameSystems::Leveler& guardian, bool newGuardian, int handSpot);

    void btnClickGuardianViewType(int type);
    void ClickBtnAscend();
    void ClickBtnClose();
    void OnPointerDown(const PointerEvent& event) override;

    /// The factor on the XP of a guardian with this many heroes of its faction in the party.
    static float XpBonusFactor(int heroesOfFaction);

private:
    int heroesOfFaction() const;
    void refreshInfo(int heroesOfFaction, int heroes);
    void refreshAscension();
    void showTab(const Ref<RectTransform>& shown, const Ref<RectTransform>& hidden);
    void makeAscendAvailable(bool available);
    void closeAndShowHand();
    Routine evolve(Ref<GameSystems::Leveler> guardian);

    Ref<GameSystems::Leveler> leveler;
    Ref<Stat> boundCost;
    bool isEvolving = false;
    int showHandSpot = -1;
};

} // namespace Ravelnor::CurrentGame
