/*
 * Splits an authored call into target, action and argument when content is read, and searches for
 * the method only in Resolve, among the components present at that moment.
 */
#include "engine/canvas/Binding.h"

#include "engine/canvas/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"

namespace Ravelnor::Engine {

std::function<void()> Binding::Resolve(SceneObject& from) const {
    Actions actions(action, argument);
    // The first object that knows the name ends the climb, even if the argument does not fit
    // there. Within one object, later components may still supply a fitting call. An explicit
    // target is searched alone.
    for (SceneObject* object = hasTarget ? target.Get() : &from; object && !actions.IsNameKnown;
         object = hasTarget ? nullptr : object->Parent()) {
        for (const auto& component : object->Components())
            if (auto* provider = dynamic_cast<ActionProvider*>(component.get()); provider && !actions.Call)
                provider->OfferActions(actions);
    }
    if (!actions.IsNameKnown)
        ContentReader::Fail(Format("no component {} offers the action \"{}\"",
                                   target ? "of " + target->Path() : "here or above", action));
    if (!actions.Call)
        ContentReader::Fail(Format("the action \"{}\" cannot be called with ({})", action, argument.value_or("")));
    return actions.Call;
}

void Binding::ReadShorthand(std::string_view text, ContentReader& reader) {
    // The argument is cut off first, so a colon inside it is not taken for the path's end.
    // "/Canvas/Shop:ClickTab( 2 )" gives the argument "2", the path "/Canvas/Shop" and the action
    // "ClickTab"; "Close()" equals "Close".
    if (const std::size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
        if (const std::string_view given = Trim(text.substr(open + 1, text.size() - open - 2)); !given.empty())
            argument = std::string(given);
        text = text.substr(0, open);
    }
    if (const std::size_t colon = text.rfind(':'); colon != text.npos) {
        target = reader.Resolve(text.substr(0, colon));
        hasTarget = true;
        text.remove_prefix(colon + 1);
    }
    action = Trim(text);
}

void Binding::Describe(Fields& fields) {
    fields.Copied(target).Copied(hasTarget).Copied(action).Copied(argument);
}

} // namespace Ravelnor::Engine
