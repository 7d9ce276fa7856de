#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

class Party;
class PartyMember;
class UIRagePartial;

/// The battle screen's row of rage buttons, one for each hero of the active party, in a fixed order of battle slots and
/// without gaps. It rebuilds itself whenever the party changes or a member moves to another slot; the hub gives it the
/// party, initialises it and shows it when the interface starts.
class UIRageBarView : public UI::UIView {
public:
    /// The order of the hero party's five slots on the bar.
    static constexpr int DisplayOrder[] = {600, 500, 700, 200, 300};

    /// Set by the hub before Initialize. The bar never owns it.
    Ref<Party> Heroes;

    void Describe(Fields& fields) override;

    /// The buttons in display order, one for each slot. The hub reads them to hold their wiggle still.
    const std::vector<Ref<UIRagePartial>>& RageContainers() const { return rageContainers; }

    /// Rebinds the buttons. Each button draws itself when its hero is bound.
    void Refresh() override;
    void Initialize() override;

private:
    void partyChanged(PartyMember& member, bool added, bool destroyed);
    void onBattleSlotChanged(PartyMember& member, int newBattleSlot);

    std::vector<Ref<UIRagePartial>> rageContainers;
};

} // namespace Ravelnor::CurrentGame
