#pragma once

#include "framework/gamesystems/stats/SharedAttributes.h"
#include "framework/utilities/PersistableObject.h"

namespace Ravelnor::GameSystems {

struct StatPersistableData : Utilities::PersistableData {
    double Value = 0;
    double CulmulativeValue = 0;
    double MaxValue = 0;

    void Describe(Utilities::RecordMembers& members) override;
};

/// Any quantity of the game: a currency, a price, a unit's HP, a statistic, a bonus factor.
///
/// It keeps the current amount, the value for its owner's level, and that value with the global bonuses. The larger of
/// the two computed values, when above zero, caps the amount. No stored number is ever infinite.
class Stat : public Utilities::PersistableObject {
public:
    StatTypeRef StatType;
    double BaseValue = 1; ///< the input of the owner's curve
    bool CurveDisabled = false;
    bool TrackCulmulativeValue = true;
    bool WholeNumbersOnly = false; ///< amounts and computed values are rounded up
    SharedAttributes Attributes;

    /// Each passes the stat, the old value and the new one.
    Event<Stat&, double, double> OnReachedMaxValue;
    Event<Stat&, double, double> OnReachedZero;
    Event<Stat&, double, double> OnValueChanged;
    Event<Stat&, double, double> OnValueComputedGlobalChanged;
    Event<Stat&, double, double> OnValueIncreased;
    Event<Stat&, double, double> OnValueDecreased;

    void Describe(Fields& fields) override;

    /// Null without a stat type.
    StatCode Code() const { return StatType.Code(); }

    double Value() const { return value; }
    double ValueComputed() const { return maxValue; }
    double MaxValue() const { return maxValue; }
    double ValueComputedGlobal() const { return maxValueGlobal; }
    double MinValue() const { return minValue; }

    /// The total of everything ever added.
    double CulmulativeValue() const { return culmulativeValue; }

    /// Adds up to the cap. The result is what was added, before any rounding to whole numbers.
    double Add(double amount, bool raiseEvents);

    /// Of more than there is, it takes all with `subtractAvailable` and nothing without. The result is what was taken,
    /// except that a refusal also gives the amount asked for: test HasEnough first.
    double Subtract(double amount, bool subtractAvailable, bool raiseEvents);

    void SetValue(double newValue, bool raiseEvents, bool ignoreMinMaxValue);
    void SetValueComputed(double computed);

    /// The same, without the allowed bounds.
    void SetMaxValue(double computed);

    void SetValueComputedGlobal(double computed, bool ignoreWholeNumbersOnly, bool raiseEvents);

    /// Looks at MaxValue alone, not at the global value.
    bool IsMaxValue() const { return maxValue > 0 && value >= maxValue; }
    bool HasEnough(double amount) const { return value >= amount; }

    /// For a leveler's copies: what names the source and is saved with it, and how it is computed.
    void TakeIdentity(const Stat& source);
    void TakeSettings(const Stat& source);

    /// Makes a reused copy the same as a new copy of the original.
    void StartFrom(const Stat& original);

    void Initialize() override { IsInitialized = true; }

    /// Readies a copy that goes back to its pool.
    void Deinitialize();

    std::unique_ptr<Utilities::PersistableData> GetPersistableData() override;
    void LoadFromPersistedData(const Utilities::PersistableData* data, std::string_view json) override;

protected:
    void OnBuilt() override;
    void OnCreated() override { Initialize(); }

private:
    double cap() const;
    double rounded(double amount) const;
    double aboveMinimum(double amount) const;
    double withinBounds(double computed) const;

    bool persistMaxValue = false;
    double value = 0;
    double maxValue = 0;
    double maxValueGlobal = 0;
    double culmulativeValue = 0;

    // A bound of 0 is none, and a value of 0 passes every bound.
    double minValue = 0;
    double allowedMaxMin = 0;
    double allowedMaxMax = 0;
};

using StatList = std::vector<Ref<Stat>>;

/// The first stat of the list with this code, with this code and tag, or of this type. Null for none.
Stat* FindStat(const StatList& stats, StatCode code);
Stat* FindStat(const StatList& stats, StatCode code, AttributeValue tag);
Stat* FindStat(const StatList& stats, const StatTypeRef& type);

} // namespace Ravelnor::GameSystems
