/*
 * Resolves the binding anew on each click, so it follows changes among the components; a content
 * check resolves it too, but without making the call, to report one that leads nowhere.
 */
#include "engine/canvas/Button.h"

#include "engine/scene/ContentCheck.h"
#include "engine/scene/Fields.h"

namespace Ravelnor::Engine {

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("onClick", binding);
}

void Button::Check(ContentCheck& check) const {
    try {
        if (binding)
            binding->Resolve(Owner());
    } catch (const ContentError& error) {
        check.Fail("onClick", error.what());
    }
}

void Button::onClicked() {
    if (binding)
        binding->Resolve(Owner())();
    OnClick.Raise();
}

} // namespace Ravelnor::Engine
