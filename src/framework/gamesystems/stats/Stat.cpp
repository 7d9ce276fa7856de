/*
 * Keeps one quantity within its limits, tells listeners when it moves, and finds stats in lists.
 * Computed values come in through three setters, and the larger of the two results caps what Add
 * and a bounded SetValue can reach. Events are raised after the fields have changed, so a handler
 * reads the new state from the stat. Saves go through a record of rounded numbers. Reused copies
 * are filled by StartFrom and emptied by Deinitialize.
 */
#include "framework/gamesystems/stats/Stat.h"

#include "engine/scene/Fields.h"
#include "framework/utilities/Rounding.h"

#include <algorithm>
#include <cmath>

namespace Ravelnor::GameSystems {

using namespace Utilities;

namespace {

// Two very large amounts can add up to infinity, which becomes the largest double here. Each sum
// that is stored passes through this.
double neverInfinite(double amount) {
    return std::isinf(amount) ? std::numeric_limits<double>::max() : amount;
}

bool isBelowBound(double amount, double bound) {
    return amount != 0 && bound != 0 && amount < bound;
}

template <class Test>
Stat* findFirst(const StatList& stats, Test test) {
    // Entries whose Ref gives null are passed over before the test runs, so the tests below can
    // use their stat freely.
    for (const Ref<Stat>& each : stats)
        if (Stat* stat = each.Get(); stat && test(*stat))
            return stat;
    return nullptr;
}

} // namespace

void StatPersistableData::Describe(RecordMembers& members) {
    PersistableData::Describe(members);
    // These keys are what a saved record is read back by, so changing one loses that number from
    // existing saves.
    members("0", Value)("1", CulmulativeValue)("2", MaxValue);
}

void Stat::Describe(Fields& fields) {
    PersistableObject::Describe(fields);
    fields("persistMaxValue", persistMaxValue)("statType", StatType)("value", value)("maxValue", maxValue);
    fields("minValue", minValue)("maxValueGlobal", maxValueGlobal)("baseValue", BaseValue);
    fields("allowedMaxMin", allowedMaxMin)("allowedMaxMax", allowedMaxMax)("culmulativeValue", culmulativeValue);
    fields("trackCulmulativeValue", TrackCulmulativeValue)("wholeNumbersOnly", WholeNumbersOnly);
    // Field gives the shared pointer and not the list, so describing a stat without attributes
    // makes no empty list.
    fields("curveDisabled", CurveDisabled)("attributes", Attributes.Field());
}

void Stat::OnBuilt() {
    if (Id.empty()) // records find their stats by id
        Id = Name();
}

// While neither value has been computed both are 0, and callers read a result of 0 as no cap at
// all.
double Stat::cap() const {
    return std::max(maxValue, maxValueGlobal);
}

// Rounds toward the larger number: 2.1 gives 3, and -2.1 gives -2.
double Stat::rounded(double amount) const {
    return WholeNumbersOnly ? std::ceil(amount) : amount;
}

double Stat::aboveMinimum(double amount) const {
    return isBelowBound(amount, minValue) ? minValue : neverInfinite(amount);
}

// With allowedMaxMin 10, allowedMaxMax 50 and no minValue, 7 gives 10, 80 gives 50, and 0 stays 0.
double Stat::withinBounds(double computed) const {
    if (isBelowBound(computed, minValue))
        return minValue;
    if (isBelowBound(computed, allowedMaxMin))
        return allowedMaxMin;
    if (computed != 0 && allowedMaxMax != 0 && computed > allowedMaxMax)
        return allowedMaxMax;
    return neverInfinite(computed);
}

double Stat::Add(double amount, bool raiseEvents) {
    const double old = value;
    const double limit = cap();
    amount = neverInfinite(amount);
    // A full stat takes nothing: no event is raised and the running total stays as it is.
    if (limit > 0 && value >= limit)
        return 0;
    // With 7 of 10 and 5 to add, the sum of 12 passes the cap, so the amount shrinks to 3. That 3
    // is also what is counted in the total and returned.
    const bool fills = limit > 0 && value + amount > limit;
    if (fills)
        amount = limit - value;

    // The sum can miss the cap by a rounding error, which would leave a full bar of rage or XP never quite full.
    const double increment = rounded(amount);
    value = fills && increment == amount ? limit : neverInfinite(value + increment);
    // Subtract and SetValue leave this total alone, so spending does not lower it.
    if (TrackCulmulativeValue)
        culmulativeValue = neverInfinite(culmulativeValue + increment);

    // A stat that was already full has returned above, so this is raised by the call that fills it
    // and not by later ones.
    if (raiseEvents && limit > 0 && value >= limit)
        OnReachedMaxValue.Raise(*this, old, value);
    if (raiseEvents && amount != 0) {
        OnValueChanged.Raise(*this, old, value);
        OnValueIncreased.Raise(*this, old, value);
    }
    return amount;
}

double Stat::Subtract(double amount, bool subtractAvailable, bool raiseEvents) {
    if (amount == 0)
        return 0;
    const double old = value;
    if (amount <= value) {
        // Rounding up can ask for more than there is: 2.2 of 2.5 becomes 3, and the max with 0
        // stops the result at 0 instead of -0.5.
        value = neverInfinite(WholeNumbersOnly ? std::max(0.0, value - std::ceil(amount)) : value - amount);
    } else if (subtractAvailable) {
        amount = old;
        value = 0;
    }

    if (raiseEvents) {
        if (value == 0)
            OnReachedZero.Raise(*this, old, value);
        OnValueChanged.Raise(*this, old, value);
        if (value < old)
            OnValueDecreased.Raise(*this, old, value);
    }
    return amount;
}

// With minValue 5 and a cap of 100, 3 is stored as 5, 250 as 100, and 0 as 0. With
// ignoreMinMaxValue the new value is kept as given unless it is infinite.
void Stat::SetValue(double newValue, bool raiseEvents, bool ignoreMinMaxValue) {
    const double old = value;
    if (ignoreMinMaxValue)
        value = neverInfinite(newValue);
    else
        value = cap() > 0 && newValue > cap() ? cap() : aboveMinimum(newValue);

    if (!raiseEvents || newValue == old)
        return;
    OnValueChanged.Raise(*this, old, value);
    if (value > old)
        OnValueIncreased.Raise(*this, old, value);
    else if (value < old)
        OnValueDecreased.Raise(*this, old, value);
}

// Rounding comes before the bounds, so it cannot lift the result past allowedMaxMax. The current
// amount is not touched, even when it lies above the new maximum.
void Stat::SetValueComputed(double computed) {
    maxValue = withinBounds(rounded(computed));
}

void Stat::SetMaxValue(double computed) {
    maxValue = aboveMinimum(rounded(computed));
}

void Stat::SetValueComputedGlobal(double computed, bool ignoreWholeNumbersOnly, bool raiseEvents) {
    const double old = maxValueGlobal;
    // In a stat of whole numbers 12.4 becomes 13, or stays 12.4 when the rounding is ignored. The
    // event below compares bounded results, so two inputs cut to the same bound raise nothing.
    maxValueGlobal = withinBounds(ignoreWholeNumbersOnly ? computed : rounded(computed));
    if (raiseEvents && maxValueGlobal != old)
        OnValueComputedGlobalChanged.Raise(*this, old, maxValueGlobal);
}

void Stat::TakeIdentity(const Stat& source) {
    NeedsPersist = source.NeedsPersist;
    Id = source.Id;
    ReferenceName = source.ReferenceName;
    // This copies the handle and not the attributes, so a list the source already has is shared
    // from here on.
    Attributes = source.Attributes;
}

void Stat::TakeSettings(const Stat& source) {
    StatType = source.StatType;
    BaseValue = source.BaseValue;
    CurveDisabled = source.CurveDisabled;
    TrackCulmulativeValue = source.TrackCulmulativeValue;
    WholeNumbersOnly = source.WholeNumbersOnly;
}

// A reused copy still holds its last user's numbers, so a field added to the class must be copied
// here too.
void Stat::StartFrom(const Stat& original) {
    TakeIdentity(original);
    TakeSettings(original);
    persistMaxValue = original.persistMaxValue;
    value = original.value;
    maxValue = original.maxValue;
    maxValueGlobal = original.maxValueGlobal;
    culmulativeValue = original.culmulativeValue;
    minValue = original.minValue;
    allowedMaxMin = original.allowedMaxMin;
    allowedMaxMax = original.allowedMaxMax;
}

void Stat::Deinitialize() {
    value = 0;
    culmulativeValue = 0;
    Attributes = {}; // the list is the source's too, and must stay whole
    // Handlers left in place would be called for the next user of the copy.
    for (auto* event : {&OnReachedMaxValue, &OnReachedZero, &OnValueChanged, &OnValueComputedGlobalChanged,
                        &OnValueIncreased, &OnValueDecreased})
        event->Clear();
}

std::unique_ptr<PersistableData> Stat::GetPersistableData() {
    auto record = NewRecord<StatPersistableData>();
    record->Value = RoundForSave(value);
    record->CulmulativeValue = RoundForSave(culmulativeValue);
    // A 0 tells the loader that no maximum was saved, and it then keeps the one the stat has.
    record->MaxValue = persistMaxValue ? RoundForSave(maxValue) : 0;
    return record;
}

void Stat::LoadFromPersistedData(const PersistableData* data, std::string_view json) {
    Initialize();
    const auto record = RecordFrom<StatPersistableData>(data, json);
    if (!record)
        return;
    Id = record->Id;
    // The amount is taken as saved, with no cap applied and no event raised.
    value = neverInfinite(record->Value);
    culmulativeValue = neverInfinite(record->CulmulativeValue);
    if (record->MaxValue != 0)
        maxValue = neverInfinite(record->MaxValue);
}

Stat* FindStat(const StatList& stats, StatCode code) {
    // Code() is Null for a stat without a type, so the type is tested too, or a search for Null
    // would return such a stat.
    return findFirst(stats, [&](const Stat& stat) { return stat.StatType && stat.Code() == code; });
}

Stat* FindStat(const StatList& stats, StatCode code, AttributeValue tag) {
    return findFirst(stats, [&](const Stat& stat) { return stat.Code() == code && HasValue(stat.Attributes, tag); });
}

Stat* FindStat(const StatList& stats, const StatTypeRef& type) {
    // Types compare by code, so another StatType object with the same code matches, and a missing
    // type finds the first stat without one.
    return findFirst(stats, [&](const Stat& stat) { return stat.StatType == type; });
}

} // namespace Ravelnor::GameSystems
