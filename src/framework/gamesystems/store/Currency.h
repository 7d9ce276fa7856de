#pragma once

#include "engine/Engine.h"

namespace Ravelnor::Engine {
class Sprite;
}

namespace Ravelnor::GameSystems {

RAVELNOR_ENUM(CurrencyType, Soft1 = 0, Soft2 = 1, Soft3 = 2, Hard = 3);

/// A named amount of a currency, for where a Stat would be too much. The game's own currencies are stats.
class Currency : public Component {
public:
    std::int64_t Amount = 0;
    std::string Symbol;
    std::string CurrencyName;
    const Sprite* Icon = nullptr;
    GameSystems::CurrencyType CurrencyType = GameSystems::CurrencyType::Soft1;

    void Describe(Fields& fields) override;
};

} // namespace Ravelnor::GameSystems
