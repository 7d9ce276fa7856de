#pragma once

#include "framework/gamesystems/stats/Stat.h"
#include "services/Store.h"

namespace Ravelnor::GameSystems {

/// One product of the game's store: what the player gets, what it costs, and how its row looks.
class IAPProduct : public Component {
public:
    std::string Id;
    std::string ProductName;
    std::string Description;
    const Sprite* Icon = nullptr;
    Color IconColor;
    Ref<Stat> StatToGive;
    Ref<Stat> Cost;         ///< real money, or a currency of the game
    bool ForMobile = false; ///< the phone editions sell it through the platform's store

    // From the platform's store; empty until it has answered.
    std::string LocalizedPriceString;
    Services::ProductMetadata ProductMetaData;
    std::string Receipt; ///< of the last purchase

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) const override;

    bool CostsRealMoney() const { return Cost->Code() == StatCode::Money; }

    /// The price as the store gave it, or else the authored one. The portal's own money takes two lines.
    std::string PriceText() const;
};

} // namespace Ravelnor::GameSystems
