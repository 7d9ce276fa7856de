#pragma once

#include "framework/ui/UIPartialView.h"
#include "game/Rules.h"
#include "game/world/AreaType.h"

namespace Ravelnor::Engine {
class Label;
}

namespace Ravelnor::CurrentGame {

/// Where the party fights: the kind of location and its level, such as "RAID LEVEL 12".
class UIStagePartial : public UI::UIPartialView {
public:
    Ref<Label> TxtLabel;
    /// A second label, hidden from the start.
    Ref<Label> TxtLabelIdle;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Refresh() override;

    /// The word before the level; empty for a kind that has none.
    static std::string_view LocationWord(AreaType type);
};

} // namespace Ravelnor::CurrentGame
