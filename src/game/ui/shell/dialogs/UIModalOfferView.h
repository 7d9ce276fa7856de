#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// The starter package, offered for a limited time.
class UIModalOfferView : public UI::UIView {
public:
    const std::vector<Ref<Leveler>>* Chests = nullptr;

    void Describe(Fields& fields) override;
};

} // namespace Ravelnor::CurrentGame
