/*
 * Builds a working leveler from its authored content and takes it apart when it leaves play. Check
 * reports content that the screens would lack. Initialize gathers the attached unlockables, runs
 * the base set-up, wires the prestige levelers and then each unlockable, and finally recalculates
 * and adopts a look. The subscriptions made on the way send later unlocks, level changes and
 * expiries to unlockableUnlocked, unlockableChanged and recalculateForAll. Deinitialize drops the
 * listeners, stops the visuals, deinitializes the levelers inside and gives pooled unlockables
 * back.
 */
#include "framework/gamesystems/levelers/Leveler.h"

#include "engine/scene/ContentCheck.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/utilities/MonoFactoryManager.h"

#include <algorithm>

namespace Ravelnor::GameSystems {

using Utilities::MonoFactoryManager;

void Leveler::Describe(Fields& fields) {
    LevelerBase::Describe(fields);
    fields("assetsUI", ownAssetsUI)("assetsGame", ownAssetsGame);
    fields("unlockables", Unlockables)("prestigeLevelers", PrestigeLevelers);
}

void Leveler::Check(ContentCheck& check) const {
    LevelerBase::Check(check);
    // The two tests are independent, so content that matches both goes through both checks.
    if (HasValue(Attributes, AttributeValue::ItemType_Chest))
        checkChest(check);
    if (HasAttribute(Attributes, AttributeName::ObjectType, AttributeValue::ObjectType_Item))
        checkItem(check);
}

void Leveler::checkChest(ContentCheck& check) const {
    // The chest screen counts a chest's items with these two, draws by its tier, prices it and shows its display
    // unlockable.
    if (!FindStat(GameStats, StatCode::Total))
        check.Fail("gameStats", "a chest needs a Total stat, the items left in the one being opened");
    const Stat* perChest = FindStat(GameStats, StatCode::Highest);
    // A Highest stat that exists but holds 0 fails just as a missing one does.
    if (!perChest || perChest->Value() < 1)
        check.Fail("gameStats", "a chest needs a Highest stat of 1 or more, the items in one chest");
    if (PrestigeLevelers.empty() || !PrestigeLevelers.front())
        check.Fail("prestigeLevelers", "a chest needs its tier as its first prestige leveler");
    // Without one, a chest for sale would cost nothing.
    if (!CostInfo.PremiumCost)
        check.Fail("costInfo", "a chest needs a premium cost, its price in gems");
    // The search works on a copy, so checking leaves Unlockables as authored. The same unlockable
    // may enter the copy twice, which doesn't matter because one match is enough.
    UnlockableList authored = Unlockables;
    const UnlockableList own = Owner().GetAll<Unlockable>();
    authored.insert(authored.end(), own.begin(), own.end());
    if (SceneObject* section = Owner().Find("Unlockables"))
        for (const Ref<Unlockable>& each : section->GetAllInChildren<Unlockable>())
            authored.push_back(each);
    const bool described = std::any_of(authored.begin(), authored.end(), [](const Ref<Unlockable>& each) {
        return each && each->UseForDisplay && each->AssetsUI.Icon;
    });
    if (!described)
        check.Fail("unlockables",
                   "a chest needs an unlockable for display with a picture, which names and describes it");
}

void Leveler::checkItem(ContentCheck& check) const {
    // The gear screens show an item's stars from its first prestige leveler, and its picture and description from
    // its unlockable for display; without them they would have nothing to show.
    if (PrestigeLevelers.empty() || !PrestigeLevelers.front())
        check.Fail("prestigeLevelers", "an item needs its star leveler first");

    // As in SetAttachedUnlockables, the "Unlockables" section is searched only if the owner itself
    // carries no unlockables.
    UnlockableList candidates = Unlockables;
    if (const UnlockableList own = Owner().GetAll<Unlockable>(); !own.empty())
        candidates.insert(candidates.end(), own.begin(), own.end());
    else if (SceneObject* section = Owner().Find("Unlockables"))
        for (const Ref<Unlockable>& unlockable : section->GetAllInChildren<Unlockable>(Search::IncludeInactive))
            candidates.push_back(unlockable);
    if (std::none_of(candidates.begin(), candidates.end(),
                     [](const Ref<Unlockable>& each) { return each && each->UseForDisplay; }))
        check.Fail("unlockables", "an item needs an unlockable with useForDisplay, for its picture and description");
}

// Adds the unlockables found in the scene to those already listed. It works only until the leveler
// is initialized.
void Leveler::SetAttachedUnlockables() {
    if (IsInitialized)
        return;
    const auto attach = [this](const UnlockableList& found) {
        for (const Ref<Unlockable>& unlockable : found) {
            const std::string& id = unlockable->Id;
            // The first holder of an id wins. If the list already has "a" and the scene offers "a"
            // and "b", only "b" is added, and the scene's "a" does not get this leveler as its
            // parent here.
            if (findUnlockable([&](const Unlockable& attached) { return attached.Id == id; }))
                continue;
            unlockable->ParentLeveler = this;
            Unlockables.push_back(unlockable);
        }
    };
    // Unlockables on the owner itself take precedence; the section below is a fallback for when
    // there are none.
    if (const UnlockableList own = Owner().GetAll<Unlockable>(); !own.empty())
        return attach(own);

    // A fault below the section costs only the unlockables not yet reached.
    try {
        if (SceneObject* section = Owner().Find("Unlockables"); section && section->IsActiveSelf())
            attach(section->GetAllInChildren<Unlockable>());
    } catch (const std::exception& failure) {
        Log::LogException(ReferenceName, failure);
    }
}

void Leveler::Initialize() {
    if (IsInitialized)
        return;
    // Must run while IsInitialized is still false, since SetAttachedUnlockables returns at once
    // otherwise.
    SetAttachedUnlockables();
    LevelerBase::Initialize();
    for (const Ref<Leveler>& prestige : PrestigeLevelers)
        setUpPrestigeLeveler(*prestige);

    // Walks a copy of the list, so a change to Unlockables during set-up cannot invalidate the
    // loop.
    for (const Ref<Unlockable>& unlockable : UnlockableList(Unlockables)) {
        if (unlockable)
            setUpUnlockable(*unlockable);
        else
            Log::LogWarning("Leveler " + Name() + "(" + ReferenceName +
                            ") Warning: List of unlockables contains some null items.");
    }
    if (Unlockables.empty())
        return;

    // The first calculation came before the carriers, and took scoped bonuses for plain ones.
    calculateLevelUpCostsAndStats(true);
    adoptLook(GetUnlockableForDisplay());
}

void Leveler::setUpPrestigeLeveler(Leveler& prestige) {
    // The parent and the stat to clone from are set before Initialize, so they are in place for
    // whatever it calculates.
    prestige.ParentLeveler = this;
    prestige.GenericStatForCloning = GenericStatForCloning;
    prestige.Initialize();
    // Subscribed after Initialize, so unlocks and recalculations inside it don't reach this
    // leveler one by one.
    prestige.OnUnlockableUnlocked.Add(*this, &Leveler::unlockableUnlocked);
    prestige.OnStatsAndCostsRecalculated.Add(*this, &Leveler::recalculateForAll);
    // A prestige leveler that already has a level counts as in play; one at level 0 keeps the
    // state it has.
    if (prestige.CurrentLevel > 0)
        prestige.SetActive(true);
}

void Leveler::setUpUnlockable(Unlockable& unlockable) {
    StatModifier& modifier = unlockable.StatModifier;
    unlockable.ParentLeveler = this;
    // actsDirectlyOn reads this count to tell whether the modifier multiplies stats itself or acts
    // through the attribute bonuses.
    modifier.CountAttributes = Count(modifier.Attributes);
    if (unlockable.Leveler)
        unlockable.Leveler->GenericStatForCloning = GenericStatForCloning;
    unlockable.Initialize();

    // These three are added for every unlockable, with or without a stat to modify, because an
    // unlock can also change the look and activate the leveler.
    unlockable.OnUnlocked.Add(*this, &Leveler::unlockableUnlocked);
    unlockable.OnLevelUp.Add(*this, &Leveler::unlockableChanged);
    unlockable.OnLevelChanged.Add(*this, &Leveler::unlockableChanged);
    warnIfDuplicate(unlockable);
    // A modifier without a stat cannot alter this leveler's numbers, so it needs neither the
    // subscriptions below nor a carrier.
    if (!modifier.StatType)
        return;

    // An active unlockable with a duration changes the numbers when it runs out or its use type
    // changes, not just when it is unlocked or levelled.
    if (unlockable.UnlockableType == UnlockType::Active && unlockable.TimerInfo.DurationTimer) {
        unlockable.OnDurationElapsed.Add(*this, &Leveler::unlockableChanged);
        unlockable.OnUseTypeChanged.Add(*this, &Leveler::unlockableChanged);
    }
    if (unlockable.Leveler) {
        unlockable.Leveler->OnLevelUp.Add(*this, &Leveler::recalculateForAll);
        unlockable.Leveler->OnLevelChanged.Add(*this, &Leveler::recalculateForAll);
    }
    ensureCarrier(modifier);
    // When this is a prestige leveler, its modifiers also multiply the parent's stats in
    // calculateStatForLevel, so the parent needs the stat as well.
    if (ParentLeveler)
        ParentLeveler->ensureCarrier(modifier);
}

// Only logs; both unlockables stay in the list. Comparing addresses keeps an unlockable from being
// taken for its own duplicate.
void Leveler::warnIfDuplicate(const Unlockable& unlockable) const {
    if (findUnlockable([&](const Unlockable& other) { return &other != &unlockable && other.Id == unlockable.Id; }))
        Log::LogException("Unlockables " + Name() + "(" + unlockable.UnlockableName +
                              ") Exception: Reference Name is duplicate of another unlockable for this leveler!!",
                          std::runtime_error("Duplicate unlockable name detected"));
}

/// A modifier multiplies only a stat or cost that exists, so a leveler that lacks it gets one to carry the factor.
void Leveler::ensureCarrier(const StatModifier& modifier) {
    // Cost modifiers look among the level-up costs and the others among the stats. A second
    // modifier of the same type finds the carrier added for the first, so a list gets no more than
    // one per type.
    StatList& list = modifier.ModifyCostsOnly ? CostInfo.LevelUpCosts : Stats;
    if (FindStat(list, modifier.StatType))
        return;
    Stat& carrier = getClonedStat(PoolClonedStats);
    carrier.ReferenceName = std::string(EnumName(modifier.StatType.Code())) + " (from Unlockable StatModifier)";
    carrier.StatType = modifier.StatType;
    list.push_back(carrier);
}

void Leveler::Deinitialize() {
    LevelerBase::Deinitialize();
    // The listeners go before the visuals and the inner levelers do, so nothing that happens
    // during the rest of the teardown reaches them through these three events.
    OnUnlockableUnlocked.Clear();
    OnUnlockableOnTick.Clear();
    OnTemporaryUnlockableAdded.Clear();
    stopVisuals();

    // The levelers inside it leave play with it, and hold pooled copies of their own.
    const auto release = [this](LevelerBase* inner) {
        // Levelers elsewhere in the scene are left alone, as they stay in play. Without the test
        // against `this`, an unlockable that refers back to this leveler would cause endless
        // recursion.
        if (inner && inner != this && inner->Owner().IsWithin(Owner()))
            inner->Deinitialize();
    };
    for (const Ref<Leveler>& prestige : PrestigeLevelers)
        release(prestige.Get());
    for (const Ref<Unlockable>& unlockable : Unlockables)
        release(unlockable ? unlockable->Leveler.Get() : nullptr);
    // Comes last because the loop above still needs the unlockables to reach their levelers.
    releaseUnlockables();
}

// Gives back the pooled unlockables only. Their slots become null instead of being erased, so
// indexes hold, and loops over Unlockables must expect null entries.
void Leveler::releaseUnlockables() {
    for (std::size_t i = 0; i < Unlockables.size(); ++i) {
        Unlockable* unlockable = Unlockables[i].Get();
        if (!unlockable || !unlockable->IsPooled)
            continue;
        // The references are dropped before the object returns to its pool, from where it may be
        // handed out again for another use.
        Unlockables[i] = nullptr;
        if (lookSource.Get() == unlockable)
            lookSource = nullptr;
        MonoFactoryManager& pools = *MonoFactoryManager::Instance();
        pools.Destroy(*unlockable, 0, pools.PoolOf(*unlockable));
    }
}

} // namespace Ravelnor::GameSystems
