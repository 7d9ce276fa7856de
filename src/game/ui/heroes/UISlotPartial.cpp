/*
 * Shows a party member's face on a formation slot and lets a living hero's face be dragged to
 * another slot. SetPartyMember binds the member and listens to its HP stat, and Refresh draws what
 * is bound. A drag lifts the icon out of its slot, follows the pointer and, on release, asks the
 * party to change the battle slot. The slots share AllSlots, through which a drag shows its hints,
 * finds its target and holds back every slot's Refresh until BeingDragged is cleared.
 */
#include "game/ui/heroes/UISlotPartial.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/ui/UIView.h"
#include "framework/utilities/ScreenUtility.h"
#include "game/battle/party/Party.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/shell/dialogs/UIModalGuardianView.h"
#include "game/ui/widgets/WidgetParts.h"

#include <cmath>

namespace Ravelnor::CurrentGame {

using namespace HeroScreenParts;
using WidgetParts::SetShown;

void UISlotPartial::Describe(Fields& fields) {
    UIPartialView::Describe(fields);
    fields("container", Container)("icon", Icon)("txtBattleSlot", TxtBattleSlot)("battleSlot", BattleSlot);
}

bool UISlotPartial::IsGuardianSlot() const {
    return BattleSlot == CurrentGame::BattleSlot::Guardian;
}

GameSystems::Leveler* UISlotPartial::hero() const {
    return PartyMember ? PartyMember->Leveler.Get() : nullptr;
}

void UISlotPartial::Initialize() {
    UIPartialView::Initialize();
    // endDrag puts the icon back under this parent and at this position, so both are taken here,
    // before a drag can move it.
    if (Icon) {
        defaultPositionIcon = Icon->Owner().LocalPosition();
        iconParent = *Icon->Owner().Parent();
    }
    SetShown(TxtBattleSlot, false);
    for (SceneObject* above = Owner().Parent(); above && !canvas; above = above->Parent())
        if (Canvas* found = above->Get<Canvas>())
            canvas = *found;
    // Worked out once, in screen units: in portrait a scale factor of 2 gives 10 * 2 = 20, in
    // landscape it is 0.
    touchOffset = ScreenUtility::IsLandscape() ? 0 : PortraitTouchOffset * (canvas ? canvas->ScaleFactor() : 1);
}

// The member shown

void UISlotPartial::SetPartyMember(CurrentGame::PartyMember* partyMember) {
    if (partyMember) {
        PartyMember = *partyMember;
        if (Stat* hp = FindStat(partyMember->Leveler->StatsGlobal(), StatCode::HP)) {
            watchedHp = *hp;
            hp->OnValueChanged.Add(*this, &UISlotPartial::onHpChanged);
        }
    }
    RefreshIfVisible();
}

void UISlotPartial::RemovePartyMember() {
    if (PartyMember) {
        // The stat itself was kept in watchedHp, so the handler comes off the same one it was
        // added to.
        if (watchedHp)
            watchedHp->OnValueChanged.Remove(*this, &UISlotPartial::onHpChanged);
        watchedHp = {};
        PartyMember = {};
    }
    RefreshIfVisible();
}

void UISlotPartial::onHpChanged(Stat& /*stat*/, double oldValue, double newValue) {
    // Only reaching or leaving zero changes the face: 0 to 50 and 50 to 0 refresh, 80 to 30 does
    // not.
    if (oldValue == 0 || newValue == 0)
        RefreshIfVisible();
}

void UISlotPartial::Refresh() {
    // A refresh in mid-drag would overwrite the hints and the lifted icon, so one dragging slot
    // holds back all of them.
    if (AllSlots && std::any_of(AllSlots->begin(), AllSlots->end(),
                                [](const Ref<UISlotPartial>& slot) { return slot->BeingDragged; }))
        return;
    GameSystems::Leveler* shown = hero();
    if (!shown) {
        SetShown(Icon, false);
        SetShown(TxtBattleSlot, true);
        return;
    }
    if (Icon) {
        const Sprite* face = shown->AssetsUI().Icon;
        Icon->Picture = face ? face : WidgetParts::FaceAttachment(*shown);
        // The guardian's face stays opaque even when it is not alive; a dead hero's drops to 0.3.
        Icon->Tint.A = IsAlive(*shown) || IsGuardianSlot() ? 1.0f : DeadAlpha;
        Icon->Owner().SetActive(true);
    }
    SetShown(TxtBattleSlot, BeingDragged);
}

// Dragging a hero to another slot

bool UISlotPartial::canBeginDrag() const {
    GameSystems::Leveler* shown = hero();
    // Passing this also guarantees that Icon is set, which the drag methods then use without a
    // check.
    return !IsGuardianSlot() && shown && IsAlive(*shown) && Icon;
}

bool UISlotPartial::IsDrag(Vec2 travelled) const {
    // Any other press that moves is the list's, which scrolls.
    return canBeginDrag() && DragHandler::IsDrag(travelled);
}

void UISlotPartial::showDropHints(bool shown) {
    if (!AllSlots)
        return;
    for (const Ref<UISlotPartial>& slot : *AllSlots) {
        if (slot.Get() == this || slot->IsGuardianSlot())
            continue;
        if (shown) {
            if (slot->Icon) {
                slot->Icon->Tint = Icon->Tint;
                slot->Icon->Tint.A = DropHintAlpha;
            }
            SetShown(slot->TxtBattleSlot, true);
        } else if (GameSystems::Leveler* other = slot->hero()) {
            // An empty slot needs no undoing, since its label is shown outside a drag too.
            SetAlpha(slot->Icon, IsAlive(*other) ? 1.0f : DeadAlpha);
            SetShown(slot->TxtBattleSlot, false);
        }
    }
}

void UISlotPartial::OnBeginDrag(const PointerEvent& /*event*/) {
    if (!canBeginDrag())
        return;
    BeingDragged = true;
    SetShown(TxtBattleSlot, true);
    if (View)
        Icon->Owner().SetParent(&View->Owner(), Keep::WorldPlacement);
    showDropHints(true);
}

void UISlotPartial::OnDrag(const PointerEvent& event) {
    if (!PartyMember || !BeingDragged)
        return;
    Icon->Owner().SetPosition({event.Position.X + event.Delta.X, event.Position.Y + touchOffset + event.Delta.Y});
}

bool UISlotPartial::Contains(Vec2 point) const {
    const Vec2 at = Owner().Position();
    const Rect rect = RectTransform::Of(const_cast<SceneObject&>(Owner())).LocalRect();
    const float k = canvas ? canvas->ScaleFactor() : 1;
    // With a slot at X 300, a rect from -50 to 50 and a scale factor of 2, X must lie strictly
    // between 300 - 100 - 4 = 196 and 300 + 100 + 4 = 404.
    return at.X - std::abs(rect.Min.X * k) - DropMargin < point.X && point.X < at.X + rect.Max.X * k + DropMargin &&
           at.Y - std::abs(rect.Min.Y * k) - DropMargin < point.Y && point.Y < at.Y + rect.Max.Y * k + DropMargin;
}

void UISlotPartial::endDrag() {
    // The callers refresh after this, which has an effect only once the flag is down.
    BeingDragged = false;
    if (iconParent)
        Icon->Owner().SetParent(iconParent.Get(), Keep::WorldPlacement);
    showDropHints(false);
    // The stored position is relative to the original parent, so it is set after the icon is back
    // under it.
    Icon->Owner().SetLocalPosition(defaultPositionIcon);
}

void UISlotPartial::CancelDrag() {
    if (!BeingDragged)
        return;
    endDrag();
    SetShown(TxtBattleSlot, false);
    RefreshIfVisible();
}

void UISlotPartial::OnEndDrag(const PointerEvent& /*event*/) {
    // A drag that was never begun, or that hiding the list has already ended, moves nobody.
    if (!BeingDragged)
        return;
    // Read before endDrag sends the icon home. The offset that OnDrag added comes off again: a
    // face at Y 320 with an offset of 20 is tested at 300.
    const Vec2 drop = Icon->Owner().Position() - Vec2{0, touchOffset};
    endDrag();

    UISlotPartial* target = nullptr;
    if (AllSlots)
        for (const Ref<UISlotPartial>& slot : *AllSlots)
            if (!slot->IsGuardianSlot() && slot->Contains(drop)) {
                target = slot.Get();
                break;
            }
    // The party may have changed under the drag: a hero that has left it stays where it is.
    CurrentGame::PartyMember* member = hero() && HeroesActive ? HeroesActive->GetPartyMember(*hero()) : nullptr;
    if (!target || target == this || !member || member != PartyMember.Get())
        SetShown(TxtBattleSlot, false);
    else
        HeroesActive->ChangeBattleSlot(*member, target->BattleSlot);
    // Refreshes asked for during the drag were skipped, so the slot catches up here.
    RefreshIfVisible();
}

// A tap on the guardian

void UISlotPartial::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsGuardianSlot() || !hero())
        return;
    UIManager::Instance()->GuardianView()->ShowGuardian(*hero(), false, -1);
    PlayClick();
}

} // namespace Ravelnor::CurrentGame
