/*
 * Shows one text at a time, chosen by the ShowTipType member. ShowTip and ShowEnemyTip store the
 * choice before calling Show, and Refresh turns it into a header and a description. Fixed tips
 * come from a table, while the enemy text is put together by EnemyDescription from the boss
 * template's race, class and gear. The buttons close through a shared helper that gives click
 * feedback, and a pointer press hides the dialog directly.
 */
#include "game/ui/shell/dialogs/UIModalTipsView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"
#include "game/ui/shell/dialogs/ClickFeedback.h"
#include "game/ui/widgets/StringHelpers.h"
#include "game/world/templates/TemplateBoss.h"
#include "game/world/templates/TemplateClass.h"
#include "game/world/templates/TemplateGear.h"
#include "game/world/templates/TemplateRace.h"

namespace Ravelnor::CurrentGame {

namespace {

// The views point at string literals, which live as long as the program, so the table owns no
// text.
struct FixedTip {
    ShowTipType Type;
    std::string_view Header;
    std::string_view Text;
};

// One entry for each type, in no particular order, because Refresh searches by type. To add a tip,
// add an entry here; a type without one leaves the labels as they were.
constexpr FixedTip FixedTips[] = {
    {ShowTipType::PortalOfRenewal, "Use Portal",
     "If enemies are getting really hard it might be time to use the Portal of Renewal.\n\n- Tap the 'Portals' button "
     "below\n\n- Use the Portal of Renewal\n\n- Gain shards to power up heroes!"},
    {ShowTipType::Dungeon, "Dungeons",
     "There are multiple dungeons, each with their own theme and unique items to be found.\n\n- Earn dungeon coins, "
     "used for evolving your heroes.\n\n- Dungeons don't reset when using the Portal of Renewal. Keep coming back as "
     "you get more powerful.\n\n- Your heroes will be auto-ranked/leveled based on how many total shards you have."},
    {ShowTipType::Raid, "Raids",
     "Raids are special encounters that cycle in and out throughout the day.\n\n- Earn raid coins, used for ascending "
     "your guardians and upgrading your hero rage abilities.\n\n- Raids have 5 levels, defeat the boss and the raid's "
     "rank increases by one, resetting it back to level 1 (but more difficult).\n\n- If your party is defeated the "
     "raid will reset to level 1."},
    {ShowTipType::ChallengeDungeon, "Challenge Dungeons",
     "Challenge dungeons are special daily dungeons that offer new challenges every day.\n\n- Each challenge is 1 "
     "level. Win and you can try again at the next level, which is much more difficult.\n\n- With every victory earn "
     "a chest!\n\n- Challenge dungeons change every day."},
    {ShowTipType::FirstImmuneBoss, "Immunities",
     "Enemies in boss stages have damage type immunities. Tips for beating them:\n\n- Level up the heroes the enemies "
     "aren't immune to.\n\n- As you recruit new heroes you can configure your party to be strong against the "
     "immunities you are faced with.\n\n- Immunities change every 50 stages until 300, then every 100 stages after "
     "that."},
    {ShowTipType::ReclaimShards, "Shards Reclaimed",
     "100% of the shards spent on hero ranks have been reclaimed.\n\n- If there was a gem cost it has been paid. To "
     "avoid having a cost, when you rank up a single hero don't spend more than around 30% of your total current "
     "shards."},
    {ShowTipType::ReserveAll, "Heroes Reserved",
     "Your alive active heroes have been put in reserve.\n\n- 100% of the shards spent on ranking up this hero have "
     "been reclaimed.\n\n- To add heroes to your active party, go to the 'Reserve' tab and select the heroes you "
     "want.\n\n- Don't forget to rank up your heroes, either with the 'Rank Up All Heroes' button or individually on "
     "the hero info screen."},
    {ShowTipType::ReserveSingleHero, "Hero Reserved",
     "Your hero has been put in reserve.\n\n- 100% of the shards spent on ranking up this hero have been "
     "reclaimed.\n\n- To add heroes to your active party, go to the 'Reserve' tab and select the heroes you want.\n\n- "
     "Don't forget to rank up your heroes, either with the 'Rank Up All Heroes' button or individually on the hero "
     "info screen."},
    {ShowTipType::SaveKeptAside, "Saved Game Kept",
     "Your saved game could not be read, so the game has started afresh.\n\n- The old save was kept as it was, and "
     "nothing will write over it.\n\n- Your new progress is being saved."},
    {ShowTipType::SpecialBosses, "Special Bosses",
     "Some bosses have very specific strengths and weaknesses, not just immunities. Some possibilities:\n\n- "
     "Strong/weak against certain races, classes, guardians.\n\n- Has extremely strong buffs, debuffs, or damage over "
     "time spells.\n\n- Pay close attention!"},
};

constexpr std::string_view EnemyInfoHeader = "Enemy Info";

} // namespace

// txtBtnOkayText is bound without Required, as no method here dereferences it; the other four are
// used without a null test.
void UIModalTipsView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields.Required("txtHeader", txtHeader).Required("txtDescription", txtDescription);
    fields("txtBtnOkayText", txtBtnOkayText).Required("btnClose", btnClose).Required("btnOkay", btnOkay);
}

void UIModalTipsView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("ClickBtnClose", *this, &UIModalTipsView::ClickBtnClose);
    actions("ClickBtnOkay", *this, &UIModalTipsView::ClickBtnOkay);
}

// The parameter's type is qualified because the member ShowTipType hides the enum of the same name
// inside the class. The member TemplateBoss does the same to its type.
void UIModalTipsView::ShowTip(CurrentGame::ShowTipType type) {
    ShowTipType = type;
    Show();
}

void UIModalTipsView::ShowEnemyTip(CurrentGame::TemplateBoss& templateBoss) {
    // The boss is stored before Show, so that a refresh it leads to already finds it. It is kept
    // after a later ShowTip, where it has no effect because only EnemyInfo reads it.
    TemplateBoss = templateBoss;
    // The two names differ: on the left stands the member, while before :: the language looks only
    // for types and namespaces and so finds the enum.
    ShowTipType = ShowTipType::EnemyInfo;
    Show();
}

void UIModalTipsView::Refresh() {
    UIView::Refresh();
    if (ShowTipType == ShowTipType::EnemyInfo) {
        // Without a boss there is nothing to describe, and the labels keep their earlier text.
        if (!TemplateBoss)
            return;
        txtHeader->SetText(EnemyInfoHeader);
        txtDescription->SetText(EnemyDescription(*TemplateBoss));
        return;
    }
    // The loop does not stop at a match, so if two entries had the same type the later one would
    // show. Null and Boosts match nothing.
    for (const FixedTip& tip : FixedTips) {
        if (tip.Type == ShowTipType) {
            txtHeader->SetText(tip.Header);
            txtDescription->SetText(tip.Text);
        }
    }
}

// Works in two steps: it collects what the template offers into an attribute list, then lets
// StringHelpers pick the words for each line from it. It is static and reads only its argument, so
// it can be called without a dialog.
std::string UIModalTipsView::EnemyDescription(const CurrentGame::TemplateBoss& boss) {
    // Names may repeat. With race and class both set the list holds two Race and three DamageType
    // entries, the race's first, and the helpers receive them in that order, so keep it when
    // adding more.
    AttributeList attributes;
    // Race, class, armor and weapons are each optional. A missing one adds no entries, and the
    // helpers are then called on a list without them.
    if (const CurrentGame::TemplateRace* race = boss.TemplateRace.Get()) {
        attributes.emplace_back(AttributeName::Race, race->RaceName);
        attributes.emplace_back(AttributeName::Race, race->RaceSubType);
        attributes.emplace_back(AttributeName::DamageType, race->DamageType);
    }
    if (const CurrentGame::TemplateClass* templateClass = boss.TemplateClass.Get()) {
        attributes.emplace_back(AttributeName::Class, templateClass->ClassName);
        attributes.emplace_back(AttributeName::DamageType, templateClass->DamageType);
        attributes.emplace_back(AttributeName::DamageType, templateClass->DamageSubType);
        attributes.emplace_back(AttributeName::WeaponType, templateClass->WeaponType);
    }
    if (boss.TemplateGearArmor)
        attributes.emplace_back(AttributeName::ArmorType, boss.TemplateGearArmor->GearName);
    // May be a second WeaponType entry, after the one from the class.
    if (boss.TemplateGearWeapons)
        attributes.emplace_back(AttributeName::WeaponType, boss.TemplateGearWeapons->GearDamageType);

    using namespace StringHelpers;
    const std::string who = GetRace(attributes) + " " + GetClass(attributes);
    // A normal enemy gets only race and class, as in "- Race Class"; others have the name in
    // front, as in "- Name - Race Class". Each part ends with a blank line to set it off from the
    // next.
    std::string text = boss.IsNormalEnemy ? "- " + who + "\n\n" : "- " + boss.BossName + " - " + who + "\n\n";
    text += "- " + GetPhysicalOrMagical(attributes) + "/" + GetMeleeOrRanged(attributes) + "/" +
            GetDamageType(attributes) + "\n\n";
    // Tested again because the whole line is left out when there is no armor, instead of showing "
    // armor" without a kind.
    if (boss.TemplateGearArmor)
        text += "- " + GetArmorType(attributes) + " armor\n\n";
    // The description comes last and adds no line break. When it is empty the text ends with the
    // blank line of the part before.
    if (!boss.Description.empty())
        text += "- " + boss.Description;
    return text;
}

void UIModalTipsView::ClickBtnClose() {
    close(*btnClose);
}

void UIModalTipsView::ClickBtnOkay() {
    close(*btnOkay);
}

// Bypasses close, so there is no click feedback for a press that hits no button.
void UIModalTipsView::OnPointerDown(const PointerEvent& /*event*/) {
    Hide(0);
}

// Takes a reference because both callers pass a button bound as Required. The feedback starts
// before the dialog is hidden.
void UIModalTipsView::close(Button& button) {
    ClickFeedback::Play(&button);
    Hide(0);
}

} // namespace Ravelnor::CurrentGame
