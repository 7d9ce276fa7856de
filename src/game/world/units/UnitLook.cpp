/*
 * Puts together what a unit looks like from the templates of its recipe. DressUnit gathers the
 * pieces for the skeleton's slots: what is already worn, then armor, weapon, the race's skin and
 * last the face. BuildFigure sets up the skeleton and the basic attack, and counts the casts that
 * fly. Both change the assets of the unit's main character, and neither calls the other. The
 * templates are only read, so an attack or a sound that has to differ is changed on a clone.
 */
#include "game/world/units/UnitLook.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "game/battle/visuals/AssetInfoAbility.h"
#include "game/world/constants/GameConstants.h"
#include "game/world/templates/TemplateBoss.h"
#include "game/world/templates/TemplateClass.h"
#include "game/world/templates/TemplateGear.h"
#include "game/world/templates/TemplateRace.h"
#include "game/world/templates/TemplateRaceClass.h"
#include "game/world/units/TemplateRegistry.h"
#include "game/world/units/UnitParts.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

using Pieces = std::vector<SkelvaneAttachment>;

// A piece without a sprite covers nothing, so its slot still counts as free.
bool covers(const Pieces& pieces, const std::string& slot) {
    return std::any_of(pieces.begin(), pieces.end(),
                       [&](const SkelvaneAttachment& piece) { return piece.Sprite && piece.Slot == slot; });
}

// The sources are not mixed. A boss's override with a sprite is the sole choice, and a race class
// that lists faces replaces the race's list altogether: if none of its faces has a sprite, the
// result is empty.
std::vector<const FaceOptions*> facesFor(const UnitRecipe& recipe) {
    if (recipe.Boss && recipe.Boss->FaceOverride.Face.Sprite)
        return {&recipe.Boss->FaceOverride};
    const bool hasOwnFaces = recipe.RaceClass && !recipe.RaceClass->FaceOptions.empty();
    std::vector<const FaceOptions*> faces;
    for (const FaceOptions& option : hasOwnFaces ? recipe.RaceClass->FaceOptions : recipe.Race.FaceOptions)
        if (option.Face.Sprite)
            faces.push_back(&option);
    return faces;
}

void putOn(Pieces& worn, const TemplateGear* gear, bool noHelmet) {
    if (!gear)
        return;
    for (const SkelvaneAttachment& piece : gear->SkelvaneAttachments) {
        // A face with NoHelmet keeps both of these slots bare, while the rest of the gear is still
        // worn.
        const bool isHeadgear =
            piece.Slot == GameConstants::SkelvaneSlotHelmet || piece.Slot == GameConstants::SkelvaneSlotTopKnot;
        if (piece.Sprite && !(noHelmet && isHeadgear))
            worn.push_back(piece);
    }
}

void giveBody(AssetInfoGame& look, const UnitRecipe& recipe) {
    const TemplateRace& race = recipe.Race;
    look.DefaultPositionWorldEnergyBar = race.DefaultPositionWorldEnergyBar;
    look.DefaultPositionShadow = race.DefaultPositionShadow;
    look.DefaultAnimations = race.DefaultAnimations;
    // The class's type decides which of the race's skeletons is used, but the initial skin and
    // flip come from the race's own animation, if it has one.
    look.SkeletonAnimation->SetData(race.SkeletonFor(recipe.Class.SkeletonType()));
    if (race.SkeletonAnimation) {
        look.SkeletonAnimation->InitialSkinName = race.SkeletonAnimation->InitialSkinName;
        look.SkeletonAnimation->InitialFlipX = race.SkeletonAnimation->InitialFlipX;
    }
}

bool flies(const SpellEffect* cast) {
    return cast && cast->MoveSpeed != 0;
}

/// Effects are only models for the pool, so the class's own serves, unless the sound has to differ: a physical blow
/// goes on sounding like its weapon.
SpellEffect& hitEffectFor(AssetInfoAbility& attack, const TemplateClass& unitClass) {
    // The class must have a hit effect, which the caller checks. The attack still holds the effect
    // that came with its model, because the caller overwrites it only with this result.
    SpellEffect& classHit = *unitClass.BasicAttackEffectsHit();
    const SpellEffect* weaponHit = attack.SpellEffectHit.Get();
    if (unitClass.DamageType != AttributeValue::DamageType_Physical || !weaponHit ||
        !weaponHit->AudioClipInfo.AudioClip)
        return classHit;
    // The sound is changed on a clone, so that the class's effect stays as it is for other units.
    // The clone is inactive because it is only a model.
    SpellEffect& own = Clone(classHit, &attack.Owner());
    own.Owner().SetActive(false);
    own.AudioClipInfo = weaponHit->AudioClipInfo;
    own.AudioClipInfoOverridden = true;
    return own;
}

/// Each of the weapon's and the class's casts that flies marks the unit once.
int giveBasicAttack(Unlockable& main, const UnitRecipe& recipe) {
    // A weapon without a basic attack does not fall back on the race's: the unit gets none, and
    // the count is 0 even if the class's cast flies.
    const Ref<AssetInfoAbility> model = recipe.Weapon ? recipe.Weapon->BasicAttack : recipe.Race.DefaultBasicAttack;
    if (!model)
        return 0;
    AssetInfoAbility& attack = MonoFactoryManager::Instance()->Clone(*model, &main.Owner(), true, false, "");
    main.AssetsGame.AssetInfoAbility = attack;

    SpellEffect* classCast = recipe.Class.BasicAttackEffectsCast();
    if (classCast)
        attack.SpellEffectCast = classCast;
    if (recipe.Class.BasicAttackEffectsHit())
        attack.SpellEffectHit = hitEffectFor(attack, recipe.Class);
    // The weapon's cast is read from the model, as the one on the attack may have been replaced
    // above. When both casts fly the result is 2; a race's default attack adds nothing of its own.
    return (recipe.Weapon && flies(model->SpellEffectCast.Get()) ? 1 : 0) + (flies(classCast) ? 1 : 0);
}

} // namespace

void DressUnit(Leveler& unit, const UnitRecipe& recipe) {
    // The face is drawn before it is known whether the unit needs one, so what the unit already
    // wears does not change the number of draws. An empty list makes no draw.
    const std::vector<const FaceOptions*> faces = facesFor(recipe);
    const FaceOptions* face = faces.empty() ? nullptr : DrawFrom(faces);

    std::optional<Pieces>& attachments = MainCharacterOf(unit).AssetsGame.SkelvaneAttachments;
    Pieces worn = attachments.value_or(Pieces());
    // This is asked before the gear goes on, so only a face worn beforehand keeps the drawn one
    // off. The slot of the first face stands for all of them.
    const bool needsFace = face && !covers(worn, faces.front()->Face.Slot);

    putOn(worn, recipe.Armor, face && face->NoHelmet);
    putOn(worn, recipe.Weapon, face && face->NoHelmet);
    // The skin fills only slots that are still free, so it has to come after the gear.
    for (const SkelvaneAttachment& piece : recipe.Race.DefaultSkinAttachments)
        if (!covers(worn, piece.Slot))
            worn.push_back(piece);
    if (needsFace)
        worn.push_back(face->Face);
    if (needsFace && face->Beard.Sprite)
        worn.push_back(face->Beard);
    // With nothing to wear, the optional stays as it was.
    if (!worn.empty())
        attachments = std::move(worn);
}

int BuildFigure(Leveler& unit, const UnitRecipe& recipe) {
    Unlockable& main = MainCharacterOf(unit);
    // A skeleton with data means that the figure is built already, so a second call adds no second
    // attack and counts no casts.
    if (main.AssetsGame.SkeletonAnimation->Data())
        return 0;
    giveBody(main.AssetsGame, recipe);
    return giveBasicAttack(main, recipe);
}

} // namespace Ravelnor::CurrentGame
