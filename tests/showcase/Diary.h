#pragma once

#include "engine/Engine.h"
#include "engine/canvas/Actions.h"
#include "engine/canvas/PointerHandlers.h"

namespace Ravelnor {

/// Writes down all that a host tells the game, a word for each thing, in the stored setting "diary" and on the labels
/// below it. That is how the tests of the hosts see inside a running program.
class Diary : public Component, public ActionProvider, public DragHandler {
public:
    /// Saves too, as the game does when something matters.
    void Note(std::string word);
    void Stumble();
    void Chime();

    void OfferActions(Actions& actions) override;
    void OnBeginDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
};

} // namespace Ravelnor
