/*
 * Decides whether the active guardian steps in for a hero. Both rolls go through rollUpgrade,
 * which checks battle type, faction, guardian and upgrade before it draws the chance; carrying out
 * the help is left to the caller.
 */
#include "game/battle/combat/GuardianAid.h"

#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/combat/Chances.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {
namespace {

const Unlockable* rollUpgrade(const BattleFacts& battle, const Leveler& hero, std::string_view guardianId,
                              std::string_view upgradeId) {
    const Leveler* guardian = battle.ActiveGuardian;
    // The alignment test must precede the Id, since it is what rules out a null guardian.
    if (battle.AreaType == AreaType::PvP || !IsAlignedWithGuardian(hero, guardian) || guardian->Id != guardianId)
        return nullptr;
    // Nothing is drawn unless the upgrade is there and unlocked.
    for (const Ref<Unlockable>& upgrade : guardian->Unlockables)
        if (upgrade->Unlocked && upgrade->Id == upgradeId)
            return RollPercent(ConstantsManager::GuardianUpgradeProcChance) ? upgrade.Get() : nullptr;
    return nullptr;
}

} // namespace

bool IsAlignedWithGuardian(const Leveler& leveler, const Leveler* guardian) {
    // Only the guardian's first faction attribute decides; later ones are not looked at.
    if (guardian)
        for (const Attribute& attribute : guardian->Attributes)
            if (attribute.Name == AttributeName::Faction)
                return HasValue(leveler.Attributes, attribute.Value);
    return false;
}

const Unlockable* RollSaveFromDeath(const BattleFacts& battle, const Leveler& hero) {
    return rollUpgrade(battle, hero, ConstantsManager::GuardianIdVuzez,
                       ConstantsManager::GuardianUpgrades::VuzezSaveFromDeath);
}

const Unlockable* RollInstantRage(const BattleFacts& battle, const Leveler& hero) {
    return rollUpgrade(battle, hero, ConstantsManager::GuardianIdRuinous,
                       ConstantsManager::GuardianUpgrades::RuiniousInstaRage);
}

} // namespace Ravelnor::CurrentGame
