#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"
#include "game/director/records/TipsShown.h"

namespace Ravelnor::CurrentGame {
class TemplateBoss;
}

namespace Ravelnor::CurrentGame {

/// A word of advice: about a place, a kind of boost, or an enemy.
class UIModalTipsView : public UI::UIView {
public:
    void ShowTip(ShowTipType type);
    void ShowEnemyTip(TemplateBoss& templateBoss);

    void Describe(Fields& fields) override;
};

} // namespace Ravelnor::CurrentGame
