#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {
struct OfflineGains;
}

namespace Ravelnor::CurrentGame {

/// What the party earned while the player was away, with the offer to double or triple the gold.
class UIModalOfflineView : public UI::UIView {
public:
    const std::vector<Ref<Stat>>* Currencies = nullptr;

    /// Takes the gains over from the director and shows them; the gold is credited before it returns.
    void ShowGains(const OfflineGains& gains);

    void Describe(Fields& fields) override;
};

} // namespace Ravelnor::CurrentGame
