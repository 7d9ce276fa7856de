#pragma once

#include "engine/canvas/Button.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/ui/UIAnimator.h"

// What the hero detail's source files share: the hero's two prestige levelers and the press of a button.

namespace Ravelnor::CurrentGame::HeroInfoParts {

/// A hero's evolution stars and its rank are its first and second prestige levelers.
constexpr int StarLeveler = 0;
constexpr int RankLeveler = 1;

/// What cannot be bought now.
constexpr float DimmedAlpha = 0.5f;

/// Null for a hero that lacks it.
inline GameSystems::Leveler* Prestige(const GameSystems::Leveler& hero, int index) {
    return hero.PrestigeLevelers.size() > static_cast<std::size_t>(index) ? hero.PrestigeLevelers[index].Get()
                                                                          : nullptr;
}

inline void ClickAnimation(const Ref<Button>& button) {
    if (button)
        UI::UIAnimator::ClickButton(button->Owner(), UI::UIEase::ButtonClick1, {});
}

} // namespace Ravelnor::CurrentGame::HeroInfoParts
