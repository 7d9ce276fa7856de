/*
 * Builds a list of upgrade and item rows from one template and shows it in its view. Two routines
 * start together, and each lets a frame pass before it touches the director: one fills the list
 * once, the other rewrites the summary about five times a second. The filling first brings
 * levelers to the levels the rows need, then picks the upgrades and sets their prices, and only
 * then copies the rows, so that each row is initialized with its final price.
 */
#include "showcase/RowGallery.h"

#include "showcase/Figure.h"

#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/ui/UIView.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "game/director/GameManager.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"

namespace Ravelnor {

using namespace CurrentGame;

namespace {

constexpr int HeroLevel = 10;

} // namespace

void RowGallery::Describe(Fields& fields) {
    fields("view", View)("row", Row)("rows", Rows)("price", Price)("summary", Summary);
}

void RowGallery::OnStart() {
    StartRoutine(fill());
    StartRoutine(count());
}

Routine RowGallery::count() {
    constexpr float Seconds = 0.2f;
    co_await WaitForNextFrame();
    GameManager& game = *GameManager::Instance();
    // Runs only while Summary holds a label, so without one the routine ends after its first wait.
    while (Summary) {
        Summary->SetText("Gold " + Figure(game.Balance(StatCode::Gold).Value()) + "  Essence " +
                         Figure(game.Balance(StatCode::ExtraCurrency5).Value()) + "\nGold spent " +
                         Figure(game.Total(AttributeValue::Faction_1).Value()) + "  upgrades bought " +
                         Figure(game.Total(AttributeValue::Faction_2).Value()));
        co_await WaitRealTime(Seconds);
    }
}

Routine RowGallery::fill() {
    // The director gathers its lists in its first frames.
    co_await WaitForNextFrame();
    GameManager& game = *GameManager::Instance();
    MonoFactoryManager& factory = *MonoFactoryManager::Instance();
    // Copies the template under Rows and names the copy after the upgrade, or after the leveler
    // when there is no upgrade. Everything the row works with is set before Initialize. The row is
    // returned so that a caller can still change it, as the item rows do with SetSelected.
    const auto add = [&](Leveler& leveler, Unlockable* unlockable, SelectModeType mode) -> UIGenericInfoBarPartial& {
        auto& row = factory.Clone(*Row, &*Rows, true, false, "");
        row.Owner().Name = unlockable ? unlockable->Id : leveler.Id;
        row.SelectModeType = mode;
        row.Leveler = leveler;
        row.Unlockable = unlockable;
        // Here only the upgrade rows have the mode Null, so the item rows get no currencies or
        // statistics.
        if (mode == SelectModeType::Null) {
            row.Currencies = &game.Currencies;
            row.GameStats = &game.GameStats;
        }
        row.Guardians = &game.Guardians;
        row.HeroesActive = game.HeroesActive;
        row.SubViewVisible = true;
        row.View = View;
        row.CloneIcon(false);
        row.Initialize();
        return row;
    };

    Leveler& hero = *game.Heroes.front();
    hero.SetLevel(HeroLevel, true, true);
    Leveler& essence = *game.EssenceUpgradesLeveler;
    const UnlockableList essences = essence.GetUnlockables();
    // The last essence upgrade is raised to its highest level, to have a row with no level left to
    // buy.
    Unlockable& finished = *essences.back();
    finished.Leveler->SetLevel(finished.Leveler->MaxLevels, true, true);

    std::vector<Unlockable*> shown;
    for (const char* id : {"base1", "base2", "edge"})
        if (Unlockable* upgrade = FindById(hero.GetUnlockables(), id))
            shown.push_back(upgrade);
    // Adds one upgrade at most: the first with AutoUnlock set that is still locked. The hero must
    // have at least two prestige levelers.
    for (const Ref<Unlockable>& ranked : hero.PrestigeLevelers.at(1)->GetUnlockables())
        if (ranked->AutoUnlock && !ranked->Unlocked) {
            shown.push_back(ranked.Get());
            break;
        }
    // The price goes to the hero's upgrades in this list; the two essence rows below keep their
    // own cost. A price of 0 leaves all costs as they are.
    if (Price > 0)
        for (Unlockable* upgrade : shown) {
            upgrade->CostOverride = Price;
            upgrade->CostOverrideStatType = game.Balance(StatCode::Gold).StatType;
        }
    for (Unlockable* upgrade : shown)
        add(hero, upgrade, SelectModeType::Null);
    add(essence, essences.front().Get(), SelectModeType::Null);
    add(essence, &finished, SelectModeType::Null);

    // The second item is the selected one, so a single item gives one row that is not selected.
    for (std::size_t i = 0; i < 2 && i < game.Gear.size(); ++i)
        add(*game.Gear[i], nullptr, SelectModeType::Items).SetSelected(i == 1);

    if (Price > 0)
        for (const Ref<Stat>& currency : game.Currencies)
            currency->SetValue(Price, true, true);

    View->Initialize();
    View->Show();
}

} // namespace Ravelnor
