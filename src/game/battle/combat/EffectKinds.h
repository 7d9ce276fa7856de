#pragma once

#include "framework/gamesystems/stats/Attribute.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// A set of effect kinds: what an ability carries, or what lies on a unit. It is a plain value, so a hit can remember
/// the effects that its target had at the launch, although they may have ended by the time that it lands.
class EffectKinds {
public:
    constexpr EffectKinds() = default;
    constexpr EffectKinds(std::initializer_list<AttributeValue> kinds) {
        for (const AttributeValue kind : kinds)
            bits |= bitOf(kind);
    }

    /// The kinds among the attributes of its modifier, under whatever name. None for null.
    static EffectKinds CarriedBy(const Unlockable* unlockable);

    /// Only those under the name EffectType, which say what the ability does when it lands.
    static EffectKinds DeclaredBy(const Unlockable& unlockable);

    /// What the unit's temporary effects carry.
    static EffectKinds On(const Leveler& leveler);

    constexpr bool Has(AttributeValue kind) const { return (bits & bitOf(kind)) != 0; }
    constexpr bool HasAny(EffectKinds group) const { return (bits & group.bits) != 0; }

    constexpr EffectKinds operator|(EffectKinds other) const {
        other.bits |= bits;
        return other;
    }

private:
    // The family's values are five apart. A value of another family has no bit.
    static constexpr std::uint64_t bitOf(AttributeValue kind) {
        const int offset = static_cast<int>(kind) - static_cast<int>(AttributeValue::EffectType_AddedByLeveler);
        return offset >= 0 && offset < 64 * 5 ? std::uint64_t{1} << (offset / 5) : 0;
    }

    std::uint64_t bits = 0;
};

/// The groups in which effects are aimed, resisted and removed.
namespace EffectGroups {

/// What a dispel removes.
constexpr EffectKinds Beneficial{AttributeValue::EffectType_Buff, AttributeValue::EffectType_Protected,
                                 AttributeValue::EffectType_Blessed, AttributeValue::EffectType_Enraged};
constexpr EffectKinds BeneficialOrHealing = Beneficial | EffectKinds{AttributeValue::EffectType_Heal};
constexpr EffectKinds AllyTargeting =
    BeneficialOrHealing | EffectKinds{AttributeValue::EffectType_Cure, AttributeValue::EffectType_ClearDOT};

constexpr EffectKinds Curable{AttributeValue::EffectType_Debuff, AttributeValue::EffectType_Stun,
                              AttributeValue::EffectType_Weakened, AttributeValue::EffectType_Cursed,
                              AttributeValue::EffectType_Blinded};
constexpr EffectKinds DamageOverTime{AttributeValue::EffectType_Damage};

/// The abilities that remove effects.
constexpr EffectKinds Cleansing{AttributeValue::EffectType_Cure, AttributeValue::EffectType_Dispel,
                                AttributeValue::EffectType_ClearDOT};

} // namespace EffectGroups

/// Whether it aims at its caster's own side. False for null.
inline bool UnlockableTargetsAllies(const Unlockable* unlockable) {
    return EffectKinds::CarriedBy(unlockable).HasAny(EffectGroups::AllyTargeting);
}

} // namespace Ravelnor::CurrentGame
