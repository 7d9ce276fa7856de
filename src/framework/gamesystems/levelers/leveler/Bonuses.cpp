/*
 * Gathers the bonuses that unlockables give and turns them into factors for a unit's stats. A list
 * is built in two steps: addOwnBonuses enters what this leveler and its prestige levelers offer,
 * then addGlobalBonuses adds the other active levelers' global gains and folds local and global
 * numbers into one. BonusFilter travels through both steps, so that unwanted bonuses are dropped
 * before their multiples are worked out. The public methods return such lists, and
 * StatsForLevelGlobal applies them to the stats.
 */
#include "framework/gamesystems/levelers/Leveler.h"

#include <algorithm>

namespace Ravelnor::GameSystems {

/// Which bonuses a question is about. Left as it is, it admits all of them.
struct Leveler::BonusFilter {
    StatCode Code = StatCode::Null;         ///< only those to this stat
    const AttributeList* ForTags = nullptr; ///< only those to some stat that are for one of these tags
    bool SkipsOtherKinds = false;           ///< of other levelers' bonuses, only those that concern the asker

    // Plain tags belong in the answer only when the question names neither a stat nor a set of
    // tags.
    bool WantsTags() const { return Code == StatCode::Null && !ForTags; }
    // Once a question is narrowed, a modifier without a stat type is refused. ForTags accepts any
    // stat type and leaves the tag test to the overload below.
    bool Admits(const StatModifier& modifier) const {
        return WantsTags() || (modifier.StatType && (ForTags || modifier.StatType.Code() == Code));
    }
    bool Admits(const Attribute& attribute) const {
        if (attribute.Value == AttributeValue::Empty)
            return false;
        return !ForTags || (attribute.Name == AttributeName::BonusFor && HasTag(*ForTags, attribute.Value));
    }
};

namespace {

void addTags(AttributeList& attributes, const AttributeList& tags) {
    for (const Attribute& tag : tags)
        if (tag.Value != AttributeValue::Empty)
            attributes.emplace_back(tag.Name, tag.Value).ValueNumber = tag.ValueNumber;
}

// The same scope may occur once for each stat type, so both have to agree. The pointer is good
// only until the list grows.
Attribute* findEntry(AttributeList& attributes, const Attribute& scope, const StatTypeRef& statType) {
    const auto found = std::find_if(attributes.begin(), attributes.end(),
                                    [&](const Attribute& each) { return each == scope && each.StatType == statType; });
    return found == attributes.end() ? nullptr : &*found;
}

/// Resistances do not stack: the strongest counts. Every other bonus multiplies.
double combine(const Attribute& kind, double a, double b) {
    // Resistances of 0.3 and 0.5 give 0.5; other bonuses of 1.5 and 2 give 3.
    return kind.Name == AttributeName::BonusResistance ? std::max(a, b) : a * b;
}

void addModifier(AttributeList& attributes, const Attribute& scope, const StatModifier& modifier, double multiple) {
    Attribute* entry = findEntry(attributes, scope, modifier.StatType);
    if (!entry) {
        // Just one of the two numbers is set; the other keeps what the constructor gave it.
        Attribute& added = attributes.emplace_back(scope.Name, scope.Value, modifier.StatType);
        (modifier.IsGlobal ? added.ValueNumberGlobal : added.ValueNumber) = multiple * scope.ValueNumber;
        return;
    }
    // A global resistance that is not the strongest global one still competes with the local ones.
    const bool isOutdone = scope.Name == AttributeName::BonusResistance && multiple <= entry->ValueNumberGlobal;
    // With a global 0.5 already entered, a global 0.3 goes to ValueNumber instead; if 0.2 stands
    // there, it becomes 0.3.
    double& factor = modifier.IsGlobal && !isOutdone ? entry->ValueNumberGlobal : entry->ValueNumber;
    factor = combine(scope, factor, multiple);
}

// A bonus for a tag concerns the asker only if the asker has that tag; any other kind of bonus
// concerns everyone.
bool concerns(const Attribute& bonus, const AttributeList& attributes) {
    return bonus.Name == AttributeName::BonusFor ? HasTag(attributes, bonus.Value) : bonus.IsBonus();
}

/// The product of the bonuses for any of the tags. With a stat type, only of those to that stat.
double productFor(const AttributeList& bonuses, const AttributeList& tags, double Attribute::*factor,
                  const StatTypeRef& statType = {}) {
    // The member pointer picks the local or the global number. Bonuses of 1.5 and 2 for tags that
    // are present give 3, and no match at all gives 1.
    double product = 1;
    for (const Attribute& bonus : bonuses)
        if (bonus.Name == AttributeName::BonusFor && (!statType || bonus.StatType == statType) &&
            HasTag(tags, bonus.Value))
            product *= bonus.*factor;
    // A product of zero is read as no bonus, so it cannot wipe out the stat it is applied to.
    return product == 0 ? 1 : product;
}

} // namespace

void Leveler::addOwnBonuses(AttributeList& attributes, const BonusFilter& filter) const {
    const auto addFrom = [&](const UnlockableList& unlockables) {
        for (const Ref<Unlockable>& each : unlockables)
            if (const Unlockable* unlockable = each.Get(); unlockable && unlockable->StatModifier.CountAttributes > 0)
                addBonusesOf(*unlockable, attributes, filter);
    };
    addFrom(Unlockables);
    // Prestige levelers contribute through their unlockables alone; their own tags are not added.
    for (const Ref<Leveler>& prestige : PrestigeLevelers)
        if (prestige->countsAsPrestige())
            addFrom(prestige->Unlockables);
}

void Leveler::addBonusesOf(const Unlockable& unlockable, AttributeList& attributes, const BonusFilter& filter) const {
    const StatModifier& modifier = unlockable.StatModifier;
    if (!unlockable.IsModifierInForce() || modifier.ModifyCostsOnly || !filter.Admits(modifier))
        return;

    std::optional<double> multiple; // curves are dear, and most bonuses are for somebody else
    // The smaller of the two counts is the limit: a CountAttributes of 3 with 2 attributes present
    // visits 2.
    for (int i = 0; i < std::min(modifier.CountAttributes, Count(modifier.Attributes)); ++i) {
        const Attribute& scope = At(modifier.Attributes, i);
        if (!filter.Admits(scope))
            continue;
        // One multiple serves all scopes of the modifier, and none is calculated if the filter
        // turns every scope away.
        if (!multiple)
            multiple = GetUnlockableMultiple(unlockable, nullptr, modifier.StatType.Code(), false);
        addModifier(attributes, scope, modifier, *multiple);
    }
}

/// Takes up the other levelers' global gains, never their reductions, and leaves the whole factor in the global number.
void Leveler::addGlobalBonuses(AttributeList& attributes, const BonusFilter& filter) const {
    AttributeList offered;
    for (std::size_t i = 0; GlobalLevelers && i < GlobalLevelers->size(); ++i) {
        const Leveler* other = (*GlobalLevelers)[i].Get();
        // The leveler itself is recognized by its id and passed over, as its own bonuses are
        // expected in the list already.
        if (!other || !other->IsActive || other->Id == Id)
            continue;
        offered.clear();
        if (filter.WantsTags())
            addTags(offered, other->Attributes);
        other->addOwnBonuses(offered, filter);

        for (const Attribute& bonus : offered) {
            // A global 1.2 is taken up and a 0.8 is dropped. The kind test looks at the list as it
            // stands, including entries added earlier in this walk.
            if (bonus.ValueNumberGlobal <= 1 || (filter.SkipsOtherKinds && !concerns(bonus, attributes)))
                continue;
            // A new entry gets a local number of 1, which changes nothing in the fold below: the
            // product stays the same, and a resistance here is above 1 already.
            if (Attribute* entry = findEntry(attributes, bonus, bonus.StatType))
                entry->ValueNumberGlobal = combine(bonus, entry->ValueNumberGlobal, bonus.ValueNumberGlobal);
            else
                attributes.emplace_back(bonus).ValueNumber = 1;
        }
    }
    // A global 2 and a local 1.5 end as a global 3. Folding the same list a second time would
    // count the local part twice, so this must run once for each list.
    for (Attribute& attribute : attributes)
        attribute.ValueNumberGlobal = combine(attribute, attribute.ValueNumberGlobal, attribute.ValueNumber);
}

AttributeList Leveler::GetAttributesComputed(const Unlockable* unlockable, StatCode statCode) const {
    const BonusFilter filter{statCode};
    AttributeList attributes;
    // Asking about one stat leaves the plain tags out. Otherwise the unlockable's tags are used if
    // one is given, and the leveler's if not.
    if (filter.WantsTags())
        addTags(attributes, unlockable ? unlockable->StatModifier.Attributes.List() : Attributes);
    addOwnBonuses(attributes, filter);
    return attributes;
}

AttributeList Leveler::getAllAttributesGlobal(const Unlockable* unlockable, StatCode statCode,
                                              bool filterBonusFor) const {
    AttributeList attributes = GetAttributesComputed(unlockable, statCode);
    // Bonuses that do not concern the asker can be recognized by its tags, which the list holds
    // only when no stat code was given.
    addGlobalBonuses(attributes, {statCode, nullptr, filterBonusFor && statCode == StatCode::Null});
    return attributes;
}

std::shared_ptr<const AttributeList> Leveler::GetAttributesComputedGlobal(const Unlockable* unlockable,
                                                                          StatCode statCode) {
    // There is a single cache slot, so just the general question about the leveler itself may use
    // it.
    const bool isCacheable = !unlockable && statCode == StatCode::Null;
    if (isCacheable && attributesCache.IsFresh(CacheTimeout))
        return cacheAttributesGlobal;

    auto attributes = std::make_shared<const AttributeList>(getAllAttributesGlobal(unlockable, statCode, true));
    if (isCacheable) {
        // A refresh replaces the pointer and leaves the old list untouched, so a caller still
        // reading that one is not disturbed.
        cacheAttributesGlobal = attributes;
        attributesCache.MarkRefreshed();
    }
    return attributes;
}

AttributeList Leveler::AttributesComputedGlobalUnfiltered() const {
    return getAllAttributesGlobal(nullptr, StatCode::Null, false);
}

double Leveler::GetStatMultiplierWithAttributes(const AttributeList& attributesForStat,
                                                const AttributeList& theseAttributes) {
    return productFor(attributesForStat, theseAttributes, &Attribute::ValueNumber);
}

double Leveler::GetStatMultiplierWithAttributesGlobal(const AttributeList& globalAttributesForStat,
                                                      const AttributeList& theseAttributes) {
    return productFor(globalAttributesForStat, theseAttributes, &Attribute::ValueNumberGlobal);
}

const StatList& Leveler::StatsForLevelGlobal(int level, bool readOnly) {
    // Until Initialize has finished, every call is treated as read-only.
    readOnly = readOnly || !IsInitialized;
    const StatList& copies = LevelerBase::StatsForLevelGlobal(level, readOnly);
    // Without global levelers the bonuses gathered below, the leveler's own included, are not
    // applied here.
    if (!GlobalLevelers)
        return copies;

    // One walk over the global levelers serves all the stats.
    const BonusFilter forThisUnit{StatCode::Null, &Attributes};
    AttributeList bonuses;
    // Own bonuses must be in the list first, because addGlobalBonuses ends by folding them into
    // the global numbers that productFor reads.
    addOwnBonuses(bonuses, forThisUnit);
    addGlobalBonuses(bonuses, forThisUnit);

    for (const Ref<Stat>& copy : copies) {
        const double factor =
            copy->StatType ? productFor(bonuses, Attributes, &Attribute::ValueNumberGlobal, copy->StatType) : 1;
        // The base method has just set the global value afresh from the computed one, so the
        // factor does not pile up over repeated calls. A global 20 with a factor of 1.5 becomes
        // 30.
        if (factor != 1)
            copy->SetValueComputedGlobal(factor * copy->ValueComputedGlobal(), !readOnly, true);
    }
    return copies;
}

} // namespace Ravelnor::GameSystems
