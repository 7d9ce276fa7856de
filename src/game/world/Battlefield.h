#pragma once

#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// The layout of the fight for one family of screen shapes. Each active sprite below it marks the battle slot that it
/// is named after.
class Battlefield : public Component {
public:
    Vec2 Center; ///< relative to the object; portals open here

    void Describe(Fields& fields) override;
};

} // namespace Ravelnor::CurrentGame
