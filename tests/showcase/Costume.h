#pragma once

#include "engine/Engine.h"

namespace Ravelnor {

/// Dresses the skeleton on its object in the parts of one sheet, each in the slots that are named after it.
class Costume : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;

private:
    std::string sheet;
    std::string face = "face";
};

} // namespace Ravelnor
