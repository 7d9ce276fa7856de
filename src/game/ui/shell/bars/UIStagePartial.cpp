/*
 * Writes the kind of location and its level into one label, reading both from the world manager on
 * each refresh and keeping no copy.
 */
#include "game/ui/shell/bars/UIStagePartial.h"

#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/NumberText.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {

void UIStagePartial::Describe(Fields& fields) {
    UIPartialView::Describe(fields);
    fields.Required("txtLabel", TxtLabel)("txtLabelIdle", TxtLabelIdle);
}

void UIStagePartial::Initialize() {
    if (IsInitialized)
        return;
    UIPartialView::Initialize();
    // This label is optional, unlike TxtLabel, which is described as required and which Refresh
    // uses unchecked.
    if (TxtLabelIdle)
        TxtLabelIdle->Owner().SetActive(false);
}

std::string_view UIStagePartial::LocationWord(AreaType type) {
    switch (type) {
    case AreaType::Stage: return "STAGE";
    case AreaType::Dungeon: return "DUNGEON LEVEL";
    case AreaType::Raid: return "RAID LEVEL";
    case AreaType::Challenge: return "LEVEL";
    default: return "";
    }
}

void UIStagePartial::Refresh() {
    // A challenge at level 7 reads "LEVEL 7". The world and its leveler must exist by the first
    // refresh, as neither is checked.
    WorldManager& worlds = *WorldManager::Instance();
    const int level = worlds.ThisWorld->Level->CurrentLevel;
    // A kind without a word still puts the blank before the level.
    TxtLabel->SetText(std::string(LocationWord(worlds.GetAreaType())) + " " + GroupedText(level));
}

} // namespace Ravelnor::CurrentGame
