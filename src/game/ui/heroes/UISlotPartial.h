#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "framework/ui/UIPartialView.h"
#include "game/Rules.h"

namespace Ravelnor::Engine {
class Canvas;
class Image;
class Label;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {

class Party;
class PartyMember;

/// One place of the formation on the hero list: a hero's battle slot or the guardian's. It shows the face of the unit
/// standing there. A living hero's face can be dragged onto another hero slot, where the hero moves, changing places
/// with a living hero standing there; a tap on the guardian's face opens the guardian dialog.
///
/// The hero list fills the slots from the party; a slot holds references only.
class UISlotPartial : public UI::UIPartialView, public DragHandler, public PointerClickHandler {
public:
    static constexpr float DeadAlpha = 0.3f;
    static constexpr float DropHintAlpha = 0.4f;
    static constexpr float PortraitTouchOffset = 10; ///< above the finger, in canvas units
    static constexpr float DropMargin = 4;           ///< around a slot, in screen units

    // The scene's parts
    Ref<Image> Container;
    Ref<Image> Icon;
    Ref<Label> TxtBattleSlot;
    int BattleSlot = 0;

    // Handed over by the hero list before it is initialised
    Ref<Party> HeroesActive; ///< none on the guardian's slot
    const std::vector<Ref<UISlotPartial>>* AllSlots = nullptr;

    /// Assigning one binds nothing; SetPartyMember does.
    Ref<CurrentGame::PartyMember> PartyMember;
    bool BeingDragged = false;

    void Describe(Fields& fields) override;

    bool IsGuardianSlot() const;
    float TouchOffset() const { return touchOffset; }

    void Initialize() override;
    void Refresh() override;

    void SetPartyMember(CurrentGame::PartyMember* partyMember);
    void RemovePartyMember();
    void ClickBtnSlot() {}

    /// Ends a drag at once, with the face back in its slot and the formation unchanged.
    void CancelDrag();

    bool IsDrag(Vec2 travelled) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    bool TakesClicks() const override { return IsGuardianSlot() && hero(); }

    /// Whether a point in screen units lies on the slot or within the margin around it.
    bool Contains(Vec2 point) const;

private:
    bool canBeginDrag() const;
    void endDrag();
    void showDropHints(bool shown);
    void onHpChanged(Stat& stat, double oldValue, double newValue);
    GameSystems::Leveler* hero() const;

    Vec2 defaultPositionIcon;
    Ref<SceneObject> iconParent;
    Ref<Engine::Canvas> canvas;
    float touchOffset = 0;
    Ref<Stat> watchedHp;
};

} // namespace Ravelnor::CurrentGame
