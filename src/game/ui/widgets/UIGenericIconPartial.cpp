/*
 * Binds one icon to a game object, draws it, and answers level-ups and taps. A Set operation
 * stores the reference and may add event handlers; all but SetTemplateBoss also set the kind.
 * Refresh picks its drawing routine by which reference is filled, while a tap goes by the kind.
 * Most events only start a pulse or a star pop and leave the numbers to the next Refresh; a change
 * of rank-only mode redraws. The kind, subscribedMode and Leveler must be settled before
 * subscribeToLeveler runs, because adding and ending handlers both follow them.
 */
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/WidgetParts.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/gamesystems/quests/QuestLevel.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "framework/utilities/AudioManager.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/director/GameManager.h"
#include "game/ui/widgets/IconTaps.h"
#include "game/world/ConstantsManager.h"
#include "game/world/templates/TemplateBoss.h"

#include <algorithm>
#include <stdexcept>

namespace Ravelnor::CurrentGame {

using namespace WidgetParts;

namespace {

constexpr const char* NotCloned = "Icon not cloned";
constexpr const char* HiddenQuestMark = "?";

// Index 0 is read as the star leveler and index 1 as the rank leveler. A list that is too short
// and an empty entry both give null, so callers need a single test.
LevelerBase* prestige(Leveler& leveler, std::size_t index) {
    return index < leveler.PrestigeLevelers.size() ? leveler.PrestigeLevelers[index].Get() : nullptr;
}

} // namespace

// The kind, the bound objects and subscribedMode are not registered here; binding fills them.
void UIGenericIconPartial::Describe(Fields& fields) {
    UIPartialView::Describe(fields);
    fields("container", Container)("starsContainer", StarsContainer)("icon", Icon)("txtUpperLeft", TxtUpperLeft);
    fields("txtUpperRight", TxtUpperRight)("txtCenter", TxtCenter)("stars", Stars)("badge", Badge);
    fields("rarity", Rarity)("rarityGlow", RarityGlow)("numbersBand", NumbersBand);
    fields("clickable", Clickable)("hideUpperLeft", HideUpperLeft)("hideUpperRight", HideUpperRight);
    fields.Copied(Cloned).Copied(SelectModeType).Copied(IsFromGearScreen).Copied(Selected);
    fields.Copied(MinimumSecondsBeforeAnimateAction);
}

void UIGenericIconPartial::refuseUnlessCloned() const {
    if (!Cloned)
        throw std::logic_error(NotCloned);
}

void UIGenericIconPartial::Initialize() {
    refuseUnlessCloned();
    UIPartialView::Initialize();
    // This is the colour refreshLeveler returns to when a grey frame is lifted, so it must be read
    // before any Refresh greys the frame. Binding comes earlier, so a tint from setContainerColor
    // is already part of it.
    if (Container)
        defaultColorContainer = Container->Tint;
    SetShown(Badge, false);
}

// Binding

bool UIGenericIconPartial::isSpecial() const {
    // refreshStars asks this for bosses too, when no leveler may be bound; a missing one counts as
    // not special.
    if (!Leveler)
        return false;
    return std::any_of(Leveler->Attributes.begin(), Leveler->Attributes.end(), [](const Attribute& attribute) {
        return attribute.Name == AttributeName::ObjectType && attribute.Value == AttributeValue::ObjectType_Special;
    });
}

// Adding and ending share this one path, so a new subscription belongs here and not in SetLeveler.
// Leveler is used unchecked and must be bound. Gear, chests and guardians have their own level
// watched in every mode; Plain drops a guardian's stars and all of a hero's handlers.
void UIGenericIconPartial::subscribeToLeveler(bool subscribe) {
    GameSystems::Leveler& leveler = *Leveler;
    const bool plain = subscribedMode == SelectModeType::Plain;
    switch (iconType) {
    case IconType::Gear:
    case IconType::Chest: leveler.OnLevelUp.Subscribe(subscribe, *this, &UIGenericIconPartial::onLevelerLevelUp); break;
    case IconType::Guardian:
        leveler.OnLevelUp.Subscribe(subscribe, *this, &UIGenericIconPartial::onLevelerLevelUp);
        if (LevelerBase* stars = prestige(leveler, 0); stars && !plain)
            stars->OnLevelUp.Subscribe(subscribe, *this, &UIGenericIconPartial::onLevelerLevelUp);
        break;
    default:
        if (plain)
            break;
        leveler.OnLevelUp.Subscribe(subscribe, *this, &UIGenericIconPartial::onLevelerLevelUp);
        // A hero pulses for evolution and for rank as well as for its own level; a missing
        // prestige leveler is passed over both when adding and when ending.
        for (std::size_t index : {0u, 1u})
            if (LevelerBase* watched = prestige(leveler, index))
                watched->OnLevelUp.Subscribe(subscribe, *this, &UIGenericIconPartial::onLevelerLevelUp);
        GameManager::Instance()->OnRankOnlyModeChanged.Subscribe(subscribe, *this,
                                                                 &UIGenericIconPartial::onRankOnlyModeChanged);
        break;
    }
}

void UIGenericIconPartial::SetLeveler(GameSystems::Leveler& leveler) {
    refuseUnlessCloned();
    // Any id without one of these three prefixes counts as a hero, so a further kind of leveler
    // needs its own line here or it gets a hero's handlers and taps.
    iconType = HasIdPrefix(leveler.Id, "ge")   ? IconType::Gear
               : HasIdPrefix(leveler.Id, "ch") ? IconType::Chest
               : HasIdPrefix(leveler.Id, "gu") ? IconType::Guardian
                                               : IconType::Hero;
    Leveler = leveler;
    // Stored before subscribing, since subscribeToLeveler reads it. An earlier leveler is not
    // released here: RemoveLeveler has to run first, while Leveler still refers to it.
    subscribedMode = SelectModeType;
    subscribeToLeveler(true);
    if (iconType == IconType::Guardian)
        SetShown(TxtUpperRight, false);
    hideAllStars();
    // The scale is set outright, so binding one icon to leveler after leveler keeps the picture at
    // 1.2.
    if (Icon)
        Icon->Owner().SetLocalScale({PictureScale, PictureScale});
}

void UIGenericIconPartial::RemoveLeveler() {
    if (!Leveler)
        return;
    // Must come before the reference is cleared, because the events are reached through Leveler.
    subscribeToLeveler(false);
    Leveler = {};
    hideAllStars();
}

void UIGenericIconPartial::SetUnlockable(GameSystems::Unlockable& unlockable,
                                         CurrentGame::SelectModeType selectModeType) {
    refuseUnlessCloned();
    const Ref<GameSystems::Leveler> root = unlockable.RootLeveler();
    // Only an unlockable whose root leveler has an id starting with "b" pulses when its use
    // changes.
    if (root && HasIdPrefix(root->Id, "b"))
        unlockable.OnUseTypeChanged.Add(*this, &UIGenericIconPartial::onUnlockableUseTypeChanged);
    iconType = IconType::Upgrade;
    if (!unlockable.Leveler) {
        SetShown(TxtUpperLeft, false);
    } else {
        SetShown(TxtUpperLeft, true);
        // The number shown here is provisional: refreshUnlockable hides it again while the
        // unlockable is locked.
        if (selectModeType != SelectModeType::Plain)
            unlockable.Leveler->OnLevelUp.Add(*this, &UIGenericIconPartial::onLevelerLevelUp);
    }
    SetShown(TxtUpperRight, false);
    SetShown(StarsContainer, false);
    if (Icon)
        Icon->Owner().SetLocalScale(Icon->Owner().LocalScale() * PictureScale);
    setContainerColor(unlockable.Attributes);
    Unlockable = unlockable;
}

void UIGenericIconPartial::SetQuest(GameSystems::Quest& quest) {
    refuseUnlessCloned();
    quest.OnQuestComplete.Add(*this, &UIGenericIconPartial::onQuestComplete);
    iconType = IconType::Quest;
    SetShown(TxtUpperLeft, false);
    SetShown(TxtUpperRight, false);
    SetShown(StarsContainer, false);
    if (Icon)
        Icon->Owner().SetLocalScale(Icon->Owner().LocalScale() * PictureScale);
    Quest = quest;
}

void UIGenericIconPartial::SetIapProduct(GameSystems::IAPProduct& product) {
    refuseUnlessCloned();
    iconType = IconType::IAP;
    SetShown(TxtUpperLeft, false);
    SetShown(TxtUpperRight, false);
    SetShown(StarsContainer, false);
    if (Icon)
        Icon->Owner().SetLocalScale(Icon->Owner().LocalScale() * PictureScale);
    IapProduct = product;
}

// The kind is left alone. On a fresh icon it is still Hero, which is why the tap handler looks for
// an enemy inside its Hero case.
void UIGenericIconPartial::SetTemplateBoss(CurrentGame::TemplateBoss& templateBoss) {
    TemplateBoss = templateBoss;
    hideAllStars();
}

// Refresh puts a boss before a leveler, so a leveler that is still bound can be drawn again once
// the boss is gone.
void UIGenericIconPartial::RemoveTemplateBoss() {
    TemplateBoss = {};
    hideAllStars();
}

void UIGenericIconPartial::setContainerColor(const AttributeList& attributes) {
    // Special and Misc win over the other values and keep the frame's present tint.
    if (!Container || HasValue(attributes, AttributeValue::ObjectType_Special) ||
        HasValue(attributes, AttributeValue::ObjectType_Misc))
        return;
    // The first match decides: attributes holding both Offense and Economic give OffenseFrame.
    // With none of the three the tint stays as it was.
    if (HasValue(attributes, AttributeValue::ObjectType_Offense))
        Container->Tint = OffenseFrame;
    else if (HasValue(attributes, AttributeValue::ObjectType_Defense))
        Container->Tint = DefenseFrame;
    else if (HasValue(attributes, AttributeValue::ObjectType_Economic))
        Container->Tint = EconomicFrame;
}

// Drawing

void UIGenericIconPartial::Refresh() {
    refuseUnlessCloned();
    // The order is a precedence when several references are filled: a boss bound over a leveler
    // hides that leveler until RemoveTemplateBoss.
    if (Quest)
        refreshQuest();
    else if (Unlockable)
        refreshUnlockable();
    else if (IapProduct)
        refreshIapProduct();
    else if (TemplateBoss)
        refreshTemplateBoss();
    else if (Leveler)
        refreshLeveler();
    // Runs last because the routines above decide which corner labels are active; asked earlier,
    // the band would follow the previous drawing.
    const auto isShown = [](const Ref<Label>& label) { return label && label->Owner().IsActiveSelf(); };
    SetShown(NumbersBand, isShown(TxtUpperLeft) || isShown(TxtUpperRight));
}

void UIGenericIconPartial::refreshQuest() {
    SetShown(StarsContainer, false);
    SetShown(TxtUpperLeft, false);
    SetShown(TxtUpperRight, false);
    // The first level supplies the picture; a quest without levels keeps the picture it already
    // had.
    if (Icon && !Quest->QuestLevels.empty() && Quest->QuestLevels.front())
        Icon->Picture = Quest->QuestLevels.front()->Icon;
    if (Quest->HiddenBeforeComplete && TxtCenter)
        TxtCenter->SetText(HiddenQuestMark);
    SetShown(TxtCenter, Quest->HiddenBeforeComplete);
}

void UIGenericIconPartial::refreshUnlockable() {
    SetShown(StarsContainer, false);
    SetShown(TxtUpperRight, false);
    SetShown(TxtCenter, false);
    // Without a picture of its own the unlockable leaves both picture and tint untouched.
    // Otherwise the tint is reset, so that a store product's colour does not carry over.
    if (Icon && Unlockable->AssetsUI.Icon) {
        Icon->Picture = Unlockable->AssetsUI.Icon;
        Icon->Tint = Color{};
    }
    // A number needs both a leveler and an unlocked state; an unlockable without a leveler never
    // shows one.
    const bool showLevel = Unlockable->Leveler && Unlockable->Unlocked;
    if (showLevel && TxtUpperLeft)
        TxtUpperLeft->SetText(std::to_string(Unlockable->Leveler->CurrentLevel));
    SetShown(TxtUpperLeft, showLevel);
}

void UIGenericIconPartial::refreshIapProduct() {
    if (Icon) {
        // The picture is assigned without a test, so a product with no icon replaces whatever was
        // shown before. The tint comes from the product itself.
        Icon->Picture = IapProduct->Icon;
        Icon->Tint = IapProduct->IconColor;
    }
    SetShown(TxtCenter, false);
    SetShown(StarsContainer, false);
    SetShown(TxtUpperLeft, false);
    SetShown(TxtUpperRight, false);
}

void UIGenericIconPartial::refreshTemplateBoss() {
    if (Icon && TemplateBoss->Icon) {
        Icon->Picture = TemplateBoss->Icon;
        Icon->Tint = Color{};
    }
    SetShown(TxtCenter, false);
    SetShown(TxtUpperLeft, false);
    SetShown(TxtUpperRight, false);
    refreshStars(TemplateBoss->Stars);
}

void UIGenericIconPartial::refreshLeveler() {
    GameSystems::Leveler& leveler = *Leveler;
    const bool plain = SelectModeType == SelectModeType::Plain;
    if (plain) {
        // These are the same public flags that a caller may set, and nothing here clears them:
        // they stay on if the mode later leaves Plain.
        HideUpperLeft = true;
        if (iconType == IconType::Hero)
            HideUpperRight = true;
    }

    SetShown(TxtCenter, false);
    if (Icon) {
        Icon->Picture = leveler.AssetsUI().Icon;
        // A leveler without an interface icon falls back to its face attachment.
        if (!Icon->Picture)
            Icon->Picture = FaceAttachment(leveler);
    }

    const bool special = isSpecial();
    const int level = leveler.CurrentLevel;
    const bool showLevel = leveler.IsActive && !HideUpperLeft;
    // A special leveler splits its level over the two corners. At level 5 the left shows "1" and
    // the right, further down, shows "4"; at level 1 the left shows "1" and the right is hidden.
    if (showLevel && TxtUpperLeft)
        TxtUpperLeft->SetText(level >= 2 && special ? "1" : std::to_string(level));
    SetShown(TxtUpperLeft, showLevel);

    LevelerBase* stars = prestige(leveler, 0);
    // Stars and grade treat a missing star leveler differently: 0 simply hides the stars, while -1
    // tells refreshRarity that there is no grade at all. A real count of 0 still earns the first
    // grade colour.
    refreshStars(stars ? stars->CurrentLevel : 0);
    refreshRarity(stars ? stars->CurrentLevel : -1);

    LevelerBase* rank = prestige(leveler, 1);
    // A hero's rank takes the right corner before the special split is considered. Rank 0 is not
    // printed.
    if (iconType == IconType::Hero && rank && rank->CurrentLevel >= 1 && !HideUpperRight) {
        if (TxtUpperRight)
            TxtUpperRight->SetText(std::to_string(rank->CurrentLevel));
        SetShown(TxtUpperRight, true);
    } else if (level >= 2 && special) {
        if (TxtUpperRight)
            TxtUpperRight->SetText(std::to_string(level - 1));
        SetShown(TxtUpperRight, true);
    } else {
        SetShown(TxtUpperRight, false);
    }

    if (!Container)
        return;
    // Plain goes by Selected for every kind, gear included. In other modes only gear is
    // recoloured, by whether it is equipped; heroes, guardians and chests keep their frame.
    if (plain)
        Container->Tint = Selected ? GreyFrame : defaultColorContainer;
    else if (iconType == IconType::Gear)
        Container->Tint = ConstantsManager::IsItemEquipped(leveler) ? GreyFrame : defaultColorContainer;
}

void UIGenericIconPartial::refreshStars(int count) {
    if (count <= 0) {
        SetShown(StarsContainer, false);
        return;
    }
    SetShown(StarsContainer, true);
    // A boss that is no normal enemy and a special leveler both get larger, gold stars.
    const bool gold = (TemplateBoss && !TemplateBoss->IsNormalEnemy) || isSpecial();
    // A count beyond the images shows them all; those beyond a count that fell are hidden, so no star stays lit.
    for (std::size_t index = 0; index < Stars.size(); ++index) {
        const Ref<Image>& star = Stars[index];
        if (!star)
            continue;
        const bool lit = static_cast<int>(index) < count;
        star->Owner().SetActive(lit);
        if (!lit)
            continue;
        // Scale and tint are written for ordinary stars too, so an icon that showed gold stars
        // before returns to plain ones.
        star->Owner().SetLocalScale(Vec2{1, 1} * (gold ? GoldStarScale : 1.0f));
        star->Tint = gold ? GoldStar : Color{};
    }
}

// Only items and chests have a grade. One without a star count shows none.
void UIGenericIconPartial::refreshRarity(int stars) {
    const bool graded = (iconType == IconType::Gear || iconType == IconType::Chest) && stars >= 0;
    SetShown(Rarity, graded);
    SetShown(RarityGlow, graded);
    if (!graded)
        return;
    // Counts past the table use its last colour: with seven entries, 9 stars give index 6. The
    // cast is sound only because a negative count has already returned above.
    const Color grade = GradeColors[std::min<std::size_t>(static_cast<std::size_t>(stars), std::size(GradeColors) - 1)];
    if (Rarity)
        Rarity->Tint = grade;
    // Only the alpha differs from the rim, so the two parts keep the same hue.
    if (RarityGlow)
        RarityGlow->Tint = Color{grade.R, grade.G, grade.B, RarityGlowAlpha};
}

// Switches off the single images and not StarsContainer, which refreshStars handles.
void UIGenericIconPartial::hideAllStars() {
    for (const Ref<Image>& star : Stars)
        SetShown(star, false);
}

// Animation

void UIGenericIconPartial::AnimateAction(float delay) {
    if (!IsVisible() || !Icon)
        return;
    const std::int64_t now = Time::UtcNow().Ticks;
    const auto minimumTicks =
        static_cast<std::int64_t>(MinimumSecondsBeforeAnimateAction * static_cast<double>(DateTime::TicksPerSecond));
    // Zero means that no pulse has run yet, so the first is never held back. A refused call
    // returns before the time is stored and therefore does not lengthen the wait.
    if (lastAnimateActionChangedRefresh != 0 && now - lastAnimateActionChangedRefresh < minimumTicks)
        return;
    // The time of the call is kept, not the moment the delayed pulse begins.
    lastAnimateActionChangedRefresh = now;
    pulse =
        RenderManager::ScaleTransform(Icon->Owner(), PulseScale, PulseSeconds, delay, false, Ease::Linear, true, false);
}

void UIGenericIconPartial::AnimateStar(float delay) {
    if (!Leveler)
        return;
    LevelerBase* stars = prestige(*Leveler, 0);
    if (!stars)
        return;
    // The level counts from one and the images from zero: level 3 pops the image at index 2. Level
    // 0, or a level beyond the images, pops nothing.
    const int index = stars->CurrentLevel - 1;
    if (index < 0 || index >= static_cast<int>(Stars.size()) || !Stars[static_cast<std::size_t>(index)])
        return;
    // The container may still be hidden if the last Refresh found no stars, and the star itself
    // was not lit at the lower count.
    SetShown(StarsContainer, true);
    Image& star = *Stars[static_cast<std::size_t>(index)];
    star.Owner().SetActive(true);
    RenderManager::ScaleTransform(star.Owner(), 0, StarPopSeconds, delay, true, Ease::OutBack, false, false);
}

// Handlers

void UIGenericIconPartial::onLevelerLevelUp(LevelerBase& sender, int, int) {
    if (!Owner().IsActive())
        return;
    AnimateAction(0);
    // The name of the sender tells an evolution from a level or rank gain, so renaming that
    // leveler would stop the star pop. The star does not depend on the pulse's time limit.
    if (sender.ReferenceName.find(StarsPrestigeLevelerName) != std::string::npos)
        AnimateStar(0);
}

void UIGenericIconPartial::onUnlockableUseTypeChanged(GameSystems::Unlockable&, InUseType) {
    if (Owner().IsActive())
        AnimateAction(0);
}

void UIGenericIconPartial::onQuestComplete(GameSystems::Quest&) {
    if (Owner().IsActive())
        AnimateAction(0);
}

void UIGenericIconPartial::onRankOnlyModeChanged(GameManager&, bool) {
    // Redraws instead of pulsing, and is subscribed only for levelers in the default case outside
    // Plain.
    RefreshIfVisible();
}

// Taps

void UIGenericIconPartial::OnPointerClick(const PointerEvent&) {
    if (!Clickable)
        return;
    IconTaps* taps = IconTaps::Current();
    switch (iconType) {
    case IconType::Hero:
        if (Leveler) {
            GameManager& game = *GameManager::Instance();
            // Asked before the hand is hidden, because the answer decides whether it reappears at
            // the rank button.
            const bool handWasShowing = game.IsHandShowing();
            game.HideHandIcon();
            if (handWasShowing)
                game.ShowHand(HandSpot::RankButton);
            SetShown(Badge, false);
            if (taps)
                taps->OpenHeroDetail(*Leveler);
        } else if (TemplateBoss && taps) {
            // Reached only when no leveler is bound; with both present, the tap opens the hero.
            taps->OpenEnemyTip(*TemplateBoss);
        }
        break;
    case IconType::Quest:
        if (taps)
            taps->OpenQuestDetail(*this);
        break;
    case IconType::Gear:
        if (Leveler) {
            SetShown(Badge, false);
            openGearDetail();
        }
        break;
    case IconType::Chest:
        // A chest at level 0 opens nothing, and the tap only clicks.
        if (Leveler && Leveler->CurrentLevel >= 1 && taps)
            taps->OpenChest(*Leveler);
        break;
    default: break;
    }
    // Every tap on a clickable icon gets the sound, including kinds with no case above and taps
    // that opened nothing.
    AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.ButtonClick);
}

// Uses Leveler unchecked in the search below; OnPointerClick has tested it before calling.
void UIGenericIconPartial::openGearDetail() {
    IconTaps* taps = IconTaps::Current();
    if (!taps)
        return;
    // An icon of the gear screen lends itself to the detail. Any other looks for the hub's icon of
    // the same item and lends that one instead.
    if (IsFromGearScreen) {
        taps->OpenGearDetail(*this, false, true);
        return;
    }
    // Items are matched by id, so the hub's icon need not refer to the same leveler object. Empty
    // entries and unbound icons are passed over.
    const auto sameItem = [&](const std::vector<Ref<UIGenericIconPartial>>& icons) -> UIGenericIconPartial* {
        for (const Ref<UIGenericIconPartial>& each : icons)
            if (each && each->Leveler && each->Leveler->Id == Leveler->Id)
                return each.Get();
        return nullptr;
    };
    // The player's icons are searched first, so they win when an item's id appears in both lists.
    UIGenericIconPartial* found = sameItem(taps->GearIcons());
    if (!found)
        found = sameItem(taps->GearIconsEnemies());
    // An item with no icon of the hub's opens nothing.
    if (!found)
        return;
    found->Owner().SetActive(true);
    // Selected is taken from the tapped icon, not from the one handed over.
    taps->OpenGearDetail(*found, Selected, false);
}

} // namespace Ravelnor::CurrentGame
