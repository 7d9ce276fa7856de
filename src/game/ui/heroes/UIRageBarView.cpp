/*
 * Binds the party's members to the rage buttons and rebuilds the whole row each time the party
 * reports a change, so single moves need no bookkeeping.
 */
#include "game/ui/heroes/UIRageBarView.h"

#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/party/Party.h"
#include "game/battle/party/PartyMember.h"
#include "game/ui/heroes/UIRagePartial.h"

namespace Ravelnor::CurrentGame {

void UIRageBarView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields.Required("rageContainers", rageContainers);
}

void UIRageBarView::Initialize() {
    UIView::Initialize();
    Heroes->OnPartyChanged.Add(*this, &UIRageBarView::partyChanged);
    Heroes->OnBattleSlotChanged.Add(*this, &UIRageBarView::onBattleSlotChanged);
}

void UIRageBarView::Refresh() {
    // Unbinding comes first, even without a party, so that a button lets go of its old hero before
    // it can get another.
    for (const Ref<UIRagePartial>& button : rageContainers) {
        button->RemoveLeveler();
        button->Owner().SetActive(false);
    }
    if (!Heroes)
        return;
    std::size_t next = 0;
    // An empty slot uses up no button: with heroes in 600 and 700 alone, the first two buttons
    // show them. Heroes beyond the last button are passed over.
    for (const int slot : DisplayOrder) {
        PartyMember* member = Heroes->GetPartyMemberAtHomeSlot(slot);
        if (!member || next >= rageContainers.size())
            continue;
        UIRagePartial& button = *rageContainers[next++];
        button.Owner().SetActive(true);
        button.SetLeveler(*member->Leveler);
    }
}

void UIRageBarView::partyChanged(PartyMember& /*member*/, bool /*added*/, bool /*destroyed*/) {
    Refresh();
}

void UIRageBarView::onBattleSlotChanged(PartyMember& /*member*/, int /*newBattleSlot*/) {
    Refresh();
}

} // namespace Ravelnor::CurrentGame
