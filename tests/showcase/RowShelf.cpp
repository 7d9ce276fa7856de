/*
 * Copies rows for the first heroes and icons for heroes and guardians, then keeps the rows in step
 * with the buy count and the party. The rows are remembered in a list, and both SetBuyCount and
 * the party's change event update them through refreshRows. A second routine rewrites the summary
 * about five times a second, apart from those updates. Both routines let a frame pass before they
 * read the director.
 */
#include "showcase/RowShelf.h"

#include "showcase/Figure.h"

#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/ui/UIView.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"

namespace Ravelnor {

using namespace CurrentGame;

void RowShelf::Describe(Fields& fields) {
    fields("view", View)("row", Row)("icon", Icon)("rows", Rows)("icons", Icons)("heroRows", HeroRows)("heroIcons",
                                                                                                       HeroIcons);
    fields("summary", Summary);
}

void RowShelf::OfferActions(Actions& actions) {
    actions("SetBuyCount", *this, &RowShelf::SetBuyCount);
}

void RowShelf::SetBuyCount(int count) {
    // Kept and not just passed on, because a later change of the party refreshes the rows with the
    // same count.
    buyCount = count;
    refreshRows();
}

void RowShelf::refreshRows() {
    const Party& party = *GameManager::Instance()->HeroesActive;
    // Both values are written before Refresh, so that it works from the new ones.
    for (const Ref<UIGenericInfoBarPartial>& row : rows) {
        row->CostForNumberOfLevels = buyCount;
        row->IsHeroInActiveParty = party.IsInParty(*row->Leveler);
        row->Refresh();
    }
}

void RowShelf::OnStart() {
    StartRoutine(fill());
    StartRoutine(count());
}

Routine RowShelf::count() {
    constexpr float Seconds = 0.2f;
    co_await WaitForNextFrame();
    GameManager& game = *GameManager::Instance();
    while (Summary) {
        // A party of "knight" at level 3 and "mage" at level 1 gives "knight 3  mage 1  " above
        // the line with the gold.
        std::string text;
        for (const Ref<Leveler>& hero : game.HeroesActive->Levelers())
            text += hero->Id + " " + std::to_string(hero->CurrentLevel) + "  ";
        Summary->SetText(text + "\nGold " + Figure(game.Balance(StatCode::Gold).Value()) + "  spent " +
                         Figure(game.Total(AttributeValue::Faction_1).Value()));
        co_await WaitRealTime(Seconds);
    }
}

Routine RowShelf::fill() {
    // The director gathers its lists in its first frames.
    co_await WaitForNextFrame();
    GameManager& game = *GameManager::Instance();
    MonoFactoryManager& factory = *MonoFactoryManager::Instance();

    int made = 0;
    for (const Ref<Leveler>& hero : game.Heroes) {
        // The counter is compared before it is raised: with HeroRows at 6, six rows are made and
        // the seventh hero ends the loop. With 0 none is made.
        if (made++ == HeroRows)
            break;
        auto& row = factory.Clone(*Row, &*Rows, true, false, "");
        row.Owner().Name = hero->Id;
        row.Leveler = hero;
        row.Currencies = &game.Currencies;
        row.Guardians = &game.Guardians;
        row.GameStats = &game.GameStats;
        row.HeroesActive = game.HeroesActive;
        row.IsHeroInActiveParty = game.HeroesActive->IsInParty(*hero);
        row.SubViewVisible = true;
        row.View = View;
        row.CloneIcon(true);
        row.Initialize();
        rows.push_back(row);
    }
    // Added once the rows are in the list. The event's arguments are ignored, as each row is
    // checked against the party afresh.
    game.HeroesActive->OnPartyChanged.Add(*this, [this](PartyMember&, bool, bool) { refreshRows(); });

    const UIGenericIconPartial& iconTemplate = *Icon;
    // The smaller of the two numbers keeps the range inside the list: with HeroIcons at 4 and
    // three heroes, three are taken. The guardians follow without a limit.
    std::vector<Ref<Leveler>> shown(game.Heroes.begin(),
                                    game.Heroes.begin() + std::min<std::ptrdiff_t>(HeroIcons, Count(game.Heroes)));
    shown.insert(shown.end(), game.Guardians.begin(), game.Guardians.end());
    for (const Ref<Leveler>& leveler : shown) {
        auto& icon = factory.Clone(iconTemplate, &*Icons, true, false, "");
        icon.Cloned = true;
        icon.View = View;
        icon.SetLeveler(*leveler);
        icon.Initialize();
    }

    View->Initialize();
    View->Show();
}

} // namespace Ravelnor
