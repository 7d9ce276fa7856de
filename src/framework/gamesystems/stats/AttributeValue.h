#pragma once

#include "engine/core/Enum.h"

namespace Ravelnor::GameSystems {

/// Every tag there is, as a family and a word. Each family has a block of a thousand numbers. Display words are made
/// from these names, so their spelling shows on screen.
// clang-format off
RAVELNOR_ENUM(AttributeValue,
    Null = 0, Empty = 100,

    ArmorType_Light = 1000, ArmorType_Heavy = 1010, ArmorType_Cloth = 1020, ArmorType_Leather = 1030,
    ArmorType_Chain = 1040, ArmorType_Plate = 1050,

    ClassType_Warrior = 2010, ClassType_Fighter = 2011, ClassType_Paladin = 2020, ClassType_Knight = 2030,
    ClassType_Ranger = 2040, ClassType_Mage = 2050, ClassType_Wizard = 2060, ClassType_Shaman = 2070,
    ClassType_Necromancer = 2080, ClassType_Warlock = 2090, ClassType_Priest = 2100, ClassType_Cleric = 2110,
    ClassType_Thief = 2120, ClassType_Rogue = 2130, ClassType_Assassin = 2140, ClassType_Monk = 2150,
    ClassType_Druid = 2160, ClassType_Bard = 2170, ClassType_Pirate = 2180, ClassType_Blade_Dancer = 2190,
    ClassType_Hunter = 2200,

    DamageType_Physical = 3010, DamageType_Magical = 3020, DamageType_SingleTarget = 3030,
    DamageType_MultipleTarget = 3040, DamageType_SelfTarget = 3045, DamageType_ExcludeSelfTarget = 3047,
    DamageType_Light = 3050, DamageType_Dark = 3060, DamageType_Fire = 3070, DamageType_Ice = 3080,
    DamageType_Water = 3090, DamageType_Earth = 3100, DamageType_Wind = 3110, DamageType_Poison = 3120,
    DamageType_Energy = 3130,

    ItemType_Weapon = 4010, ItemType_Armor = 4020, ItemType_Potion = 4030, ItemType_Artifact = 4040,
    ItemType_Necklace = 4050, ItemType_Bracelet = 4060, ItemType_Ring = 4070, ItemType_Earring = 4080,
    ItemType_Misc = 4090, ItemType_Chest = 4100, ItemType_Hero = 4110, ItemType_World = 4120, ItemType_Ward = 4130,
    ItemType_Generic = 4140,

    ItemSubType_Red = 4500, ItemSubType_Orange = 4510, ItemSubType_Yellow = 4520, ItemSubType_Green = 4530,
    ItemSubType_Blue = 4540, ItemSubType_Purple = 4550, ItemSubType_Black = 4560, ItemSubType_Brown = 4570,
    ItemSubType_Grey = 4580, ItemSubType_Gold = 4590, ItemSubType_Silver = 4600, ItemSubType_Good = 4610,
    ItemSubType_Evil = 4620, ItemSubType_Neutral = 4630,

    ObjectType_Item = 5010, ObjectType_Enemy = 5020, ObjectType_Hero = 5030, ObjectType_Boss = 5040,
    ObjectType_MiniBoss = 5042, ObjectType_Guardian = 5045, ObjectType_Area = 5050, ObjectType_Stage = 5060,
    ObjectType_Dungeon = 5070, ObjectType_Raid = 5080, ObjectType_Misc = 5090, ObjectType_Misc2 = 5092,
    ObjectType_Misc3 = 5094, ObjectType_Offense = 5100, ObjectType_Defense = 5110, ObjectType_Economic = 5120,
    ObjectType_Special = 5130, ObjectType_Boost = 5140, ObjectType_Named = 5150, ObjectType_Male = 5160,
    ObjectType_Female = 5170, ObjectType_Equipped = 5180, ObjectType_Lore = 5190,

    RaceType_Humanoid = 6010, RaceType_Animal = 6020, RaceType_Machine = 6030, RaceType_Elemental = 6040,
    RaceType_Undead = 6050, RaceType_Spirit = 6060, RaceType_BiPedal = 6070, RaceType_QuadPedal = 6080,
    RaceType_Slither = 6090, RaceType_Flying = 6100, RaceType_Ground = 6110, RaceType_Human = 6120,
    RaceType_Pirate = 6130, RaceType_Elf = 6140, RaceType_Dwarf = 6160, RaceType_Halfling = 6180,
    RaceType_Gnome = 6190, RaceType_Troll = 6200, RaceType_Ogre = 6210, RaceType_Giant = 6220, RaceType_Golem = 6230,
    RaceType_Goblin = 6240, RaceType_Orc = 6250, RaceType_Gargoyle = 6260, RaceType_Minotaur = 6270,
    RaceType_Werewolf = 6280, RaceType_Lizard = 6290, RaceType_Rat = 6300, RaceType_Knoll = 6305,
    RaceType_Drake = 6310, RaceType_Dragon = 6320, RaceType_Wyvern = 6330, RaceType_Wyrm = 6340,
    RaceType_Fairie = 6350, RaceType_Gryphon = 6360, RaceType_Hippogriff = 6365, RaceType_Wardog = 6367,
    RaceType_Direwolf = 6368, RaceType_Demon = 6370, RaceType_Skeleton = 6380, RaceType_Zombie = 6390,
    RaceType_Ghoul = 6400, RaceType_Lich = 6410, RaceType_Spectre = 6420, RaceType_Vampire = 6430,
    RaceType_Wraith = 6440, RaceType_Wight = 6450, RaceType_Ghost = 6460, RaceType_Mummy = 6470,
    RaceType_Banshee = 6475, RaceType_Fiend = 6477, RaceType_Rock = 6480, RaceType_Cave = 6490, RaceType_Dark = 6500,
    RaceType_Darker = 6505, RaceType_Night = 6510, RaceType_Frost = 6520, RaceType_Fire = 6530, RaceType_Water = 6540,
    RaceType_Wind = 6550, RaceType_Earth = 6555, RaceType_Forest = 6560, RaceType_Desert = 6570,
    RaceType_Faction1 = 6580, RaceType_Faction2 = 6590, RaceType_Faction3 = 6600, RaceType_Faction4 = 6610,
    RaceType_Faction5 = 6620,

    RarityType_Common = 7010, RarityType_Uncommon = 7020, RarityType_Rare = 7030, RarityType_Epic = 7040,
    RarityType_Legendary = 7050, RarityType_Mythical = 7060, RarityType_Ancient = 7070, RarityType_Artifact = 7080,
    RarityType_Stars_0 = 7085, RarityType_Stars_1 = 7090, RarityType_Stars_2 = 7100, RarityType_Stars_3 = 7110,
    RarityType_Stars_4 = 7120, RarityType_Stars_5 = 7130, RarityType_Stars_6 = 7140, RarityType_Stars_7 = 7150,
    RarityType_Stars_8 = 7160, RarityType_Stars_9 = 7170, RarityType_Stars_10 = 7180,

    SizeType_Tiny = 8010, SizeType_Small = 8020, SizeType_Medium = 8030, SizeType_Large = 8040, SizeType_Giant = 8050,

    SlotType_Head = 9010, SlotType_Neck = 9020, SlotType_Chest = 9030, SlotType_Back = 9040, SlotType_Arms = 9050,
    SlotType_Legs = 9060, SlotType_Feet = 9070, SlotType_Finger = 9080, SlotType_LeftFinger = 9090,
    SlotType_RightFinger = 9100, SlotType_Extra1 = 9110, SlotType_Extra2 = 9120,

    WeaponType_Ranged = 10010, WeaponType_Melee = 10020, WeaponType_Projectile = 10025, WeaponType_Piercing = 10030,
    WeaponType_Slashing = 10040, WeaponType_Bludgeoning = 10050, WeaponType_Bow = 10060, WeaponType_Crossbow = 10070,
    WeaponType_Sword = 10080, WeaponType_Axe = 10090, WeaponType_ThrowingAxe = 10095, WeaponType_ThrowingRock = 10097,
    WeaponType_Staff = 10100, WeaponType_Sceptre = 10110, WeaponType_Mace = 10120, WeaponType_Unarmed = 10130,
    WeaponType_Fists = 10135, WeaponType_Fists_2 = 10136, WeaponType_Katana = 10140, WeaponType_Longsword = 10150,
    WeaponType_Broadsword = 10160, WeaponType_Shortsword = 10170, WeaponType_Battleaxe = 10180,
    WeaponType_Club = 10190, WeaponType_Maul = 10200, WeaponType_Warhammer = 10210, WeaponType_Pike = 10220,
    WeaponType_Poleaxe = 10230, WeaponType_Lance = 10240, WeaponType_Halberd = 10250, WeaponType_Spear = 10260,
    WeaponType_Knife = 10270, WeaponType_Dagger = 10280, WeaponType_Creature = 10290, WeaponType_Spellbook = 10295,

    EffectType_AddedByLeveler = 11005, EffectType_Damage = 11010, EffectType_Heal = 11020, EffectType_Buff = 11030,
    EffectType_Debuff = 11040, EffectType_Cure = 11060, EffectType_Dispel = 11080, EffectType_ClearDOT = 11085,
    EffectType_Stun = 11090, EffectType_Protected = 11100, EffectType_Blessed = 11110, EffectType_Enraged = 11120,
    EffectType_Weakened = 11130, EffectType_Cursed = 11140, EffectType_Blinded = 11150, EffectType_Bleeding = 11160,

    Role_Tank = 12000, Role_Assassin = 12010, Role_Bruiser = 12020, Role_Support = 12030,

    Faction_1 = 13000, Faction_2 = 13010, Faction_3 = 13020, Faction_4 = 13030, Faction_5 = 13040, Faction_6 = 13050,
    Faction_7 = 13060, Faction_8 = 13070, Faction_9 = 13080, Faction_10 = 13090, Faction_11 = 13100,
    Faction_12 = 13200, Faction_13 = 13300, Faction_14 = 13400, Faction_15 = 13500);
// clang-format on

} // namespace Ravelnor::GameSystems
