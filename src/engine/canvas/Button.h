#pragma once

#include "engine/canvas/Binding.h"
#include "engine/canvas/Control.h"

namespace Ravelnor::Engine {

/// A control that calls the action which content binds to it (`onClick`), and then tells its listeners.
class Button : public Control {
public:
    Event<> OnClick;

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) const override;

protected:
    void onClicked() override;

private:
    std::optional<Binding> binding;
};

} // namespace Ravelnor::Engine
