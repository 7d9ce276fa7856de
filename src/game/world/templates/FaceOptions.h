#pragma once

#include "framework/gamesystems/looks/SkelvaneAttachment.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// One face that a unit may be given. An option whose face has no sprite is never chosen.
struct FaceOptions {
    SkelvaneAttachment Face;
    SkelvaneAttachment Beard;
    bool NoHelmet = false; ///< the armour's helmet and top-knot are left off

    void Describe(Fields& fields);

    /// Content may give just the face: "face=units/orc/face-1".
    void ReadShorthand(std::string_view text, ContentReader& reader) { Face.ReadShorthand(text, reader); }
};

} // namespace Ravelnor::CurrentGame
