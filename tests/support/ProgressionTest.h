/*
 * Gives progression tests a loaded scene whose levelers follow simple curves and are saved and
 * restored. The constructor registers the component types and then calls start, which loads the
 * scene, wires the pools, levelers and saves together and reads the saved state last.
 * SaveAndRestart goes through the same start again, so a test finds the same wiring after a
 * restart. The accessors look objects up by path on each call.
 */
#pragma once

#include "framework/gamesystems/GameSystemsComponents.h"
#include "framework/gamesystems/levelers/CurveManager.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "framework/utilities/PersistManager.h"
#include "framework/utilities/UtilitiesComponents.h"
#include "support/GameTest.h"

namespace Ravelnor::GameSystems {

/// Curves to reckon in the head: level times base value, and each rank adds a half.
class PlainCurves : public CurveManager {
public:
    void SetCurves(LevelerBase& leveler) override {
        const Curve linear = [](int level, int, double baseValue, StatCode) { return level * baseValue; };
        // Level 0 gives the base value itself, and level 2 with a base of 10 gives 20, where the
        // linear curve also gives 20; at level 4 it is 30 against 40.
        const Curve rank = [](int level, int, double baseValue, StatCode) { return (1 + level / 2.0) * baseValue; };
        leveler.CurveInfo.CostCurve = linear;
        // Only the stat curve differs for the leveler with the Id "rank"; its cost stays linear.
        leveler.CurveInfo.StatCurve = leveler.Id == "rank" ? rank : linear;
    }
};

/// The scene "Progression", set up as the game sets up its own: its levelers are initialized, share one list of global
/// levelers and are saved, and what goes back to a pool is reset.
class ProgressionTest : public GameTest {
protected:
    ProgressionTest() {
        Utilities::RegisterUtilitiesComponents();
        RegisterGameSystemsComponents();
        start();
    }

    /// The component on an object under "Game Objects".
    template <class T>
    T& Get(const std::string& path) {
        return Find<T>("Game Objects/" + path);
    }

    Leveler& Hero() { return Get<Leveler>("Hero"); }
    Leveler& Banner() { return Get<Leveler>("Banner"); }
    Leveler& Guardian() { return Get<Leveler>("Guardian"); }
    Stat& Gold() { return Get<Stat>("Stats/Gold"); }
    Stat& Gems() { return Get<Stat>("Stats/Gems"); }
    StatList Wallet() { return {Gold(), Gems()}; }

    static Unlockable& Owned(Leveler& leveler, const std::string& name) {
        return Require(Require(leveler.Owner().Find("Unlockables/" + name)).Get<Unlockable>());
    }

    /// Not yet initialized.
    Leveler& NewEnemy() { return Clone(Find<Leveler>("Templates/Enemy"), nullptr); }

    // Saves first, because Restart drops the runtime along with its scene. References taken from
    // the accessors before this call must be fetched again after it.
    void SaveAndRestart(double secondsAway = 0) {
        Utilities::PersistManager::Instance()->PersistData();
        Restart(secondsAway);
        // Restart runs only the base class's own start, which leaves the scene empty.
        start();
    }

    std::shared_ptr<LevelerList> Globals;

private:
    void start() {
        Stage().Load("Progression");
        // Made before any leveler is initialized below, so that the curves are there to be asked
        // for.
        Make<PlainCurves>();
        Utilities::MonoFactoryManager& pools = *Utilities::MonoFactoryManager::Instance();
        // The handler gets any kind of component; each call acts only if the component is of its
        // type.
        pools.OnRemoveFromPool.Add(pools, [](Component* leaving) {
            deinitialize<Leveler>(leaving);
            deinitialize<Stat>(leaving);
            deinitialize<Unlockable>(leaving);
        });

        Utilities::PersistManager& saves = *Utilities::PersistManager::Instance();
        saves.GetAuthoritativeValue = [] { return 1; };
        Globals = std::make_shared<LevelerList>(LevelerList{Hero(), Banner(), Guardian()});
        for (const Ref<Leveler>& leveler : *Globals) {
            leveler->GlobalLevelers = Globals;
            // Added before Initialize, so that a recalculation during it is heard as well.
            leveler->OnStatsAndCostsRecalculated.Add(saves, [this](LevelerBase&, bool affectsGlobal) {
                // When nothing global is affected the loop runs over an empty list. Otherwise it
                // runs over a copy of the list, and the leveler that raised the event is among
                // those whose cache is dropped.
                for (const Ref<Leveler>& other : affectsGlobal ? *Globals : LevelerList())
                    other->SetCacheValid(false);
            });
            leveler->Initialize();
            saves.AddObject(leveler->Id, *leveler);
        }
        // Comes last, once every leveler is initialized and known to the saves under its Id.
        saves.LoadFromPersistedData();
    }

    template <class T>
    static void deinitialize(Component* leaving) {
        if (T* match = dynamic_cast<T*>(leaving))
            match->Deinitialize();
    }
};

} // namespace Ravelnor::GameSystems
