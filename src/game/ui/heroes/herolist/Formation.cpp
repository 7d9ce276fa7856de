// How the hero list fills its formation panel from the parties.

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "game/battle/party/Party.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/heroes/UIHeroView.h"
#include "game/ui/heroes/UISlotPartial.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {

using namespace HeroScreenParts;

namespace {

/// The slots are emptied and filled from the back line to the front.
constexpr int FillOrder[] = {700, 600, 500, 300, 200};

// Gives the first slot whose BattleSlot matches, or null, which callers must test: a position
// without a slot is passed over. The entries themselves are dereferenced unchecked, so the list
// may not hold an empty one.
UISlotPartial* slotFor(const std::vector<Ref<UISlotPartial>>& slots, int battleSlot) {
    for (const Ref<UISlotPartial>& slot : slots)
        if (slot->BattleSlot == battleSlot)
            return slot.Get();
    return nullptr;
}

} // namespace

bool UIHeroView::anySlotDragged() const {
    return std::any_of(Slots.begin(), Slots.end(), [](const Ref<UISlotPartial>& slot) { return slot->BeingDragged; });
}

void UIHeroView::cancelDrags() {
    for (const Ref<UISlotPartial>& slot : Slots)
        if (slot->BeingDragged)
            slot->CancelDrag();
}

void UIHeroView::setSlots() {
    // While one slot is being dragged the whole refill is left out, the redraw included, so the
    // dragged hero keeps its slot.
    if (anySlotDragged())
        return;
    for (const int battleSlot : FillOrder)
        if (UISlotPartial* slot = slotFor(Slots, battleSlot))
            slot->RemovePartyMember();
    // Emptying is a pass of its own above, so with no party, or an empty one, the slots simply
    // stay empty.
    if (HeroesActive && HeroesActive->Count() > 0)
        for (const int battleSlot : FillOrder)
            if (UISlotPartial* slot = slotFor(Slots, battleSlot))
                slot->SetPartyMember(HeroesActive->GetPartyMemberAtHomeSlot(battleSlot));

    if (UISlotPartial* guardianSlot = slotFor(Slots, BattleSlot::Guardian)) {
        // In a challenge area the slot is cleared and dimmed even when GuardiansActive holds a
        // guardian.
        const bool challenge = WorldManager::Instance()->GetAreaType() == AreaType::Challenge;
        const bool noGuardian = !GuardiansActive || GuardiansActive->Count() == 0;
        if (noGuardian || challenge) {
            guardianSlot->PartyMember = {};
            SetAlpha(guardianSlot->TxtBattleSlot, DimmedAlpha);
            SetAlpha(guardianSlot->Container, DimmedAlpha);
        } else {
            PartyMember* guardian = GuardiansActive->GetPartyMemberAtHomeSlot(BattleSlot::Guardian);
            // The lookup may find nobody at the guardian's home slot; null then becomes an empty
            // reference instead of being dereferenced.
            guardianSlot->PartyMember = guardian ? Ref<PartyMember>(*guardian) : Ref<PartyMember>();
            // Dimmed in the challenge dungeon, or while there was no guardian; full again once one stands here.
            SetAlpha(guardianSlot->TxtBattleSlot, 1);
            SetAlpha(guardianSlot->Container, 1);
        }
    }
    // The guardian's PartyMember was assigned directly, so the redraw waits until the slots have
    // their final content.
    for (const Ref<UISlotPartial>& slot : Slots)
        slot->Refresh();
    if (SlotsContainer)
        SlotsContainer->Owner().SetActive(true);
}

} // namespace Ravelnor::CurrentGame
