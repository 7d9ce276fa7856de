/*
 * Appends a word for each event to one stored string and rewrites two labels. Start, pause,
 * resume, quit, a finished drag and the Note action all go through Note, so the setting and the
 * labels change together. The other two actions throw an exception and play a sound, and write no
 * entry themselves.
 */
#include "showcase/Diary.h"

#include "engine/audio/AudioSource.h"
#include "engine/canvas/HitTest.h"
#include "engine/canvas/Label.h"
#include "engine/core/Format.h"
#include "engine/core/Host.h"
#include "engine/core/Random.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/Time.h"

#include <stdexcept>

namespace Ravelnor {

namespace {

constexpr std::string_view Key = "diary";

void show(const SceneObject& diary, std::string_view label, std::string text) {
    Require(Require(diary.Find(label)).Get<Label>()).SetText(std::move(text));
}

} // namespace

void Diary::Note(std::string word) {
    StoredSettings& settings = StoredSettings::Current();
    // Words are added behind what is stored already, so entries of earlier runs stay in front.
    // "start " and then "pause" are shown as "start pause .", with the space before the full stop.
    settings.SetString(Key, settings.GetString(Key) + word + " ");
    settings.Save();
    show(Owner(), "Entries", settings.GetString(Key) + ".");
    show(Owner(), "Facts",
         Format("{} {}x{} roll {}", Time::UtcNow().ToString(), Screen::Current().Width, Screen::Current().Height,
                Random::Current().Range(0, 1'000'000)));
}

void Diary::Stumble() {
    throw std::runtime_error("the diary stumbled");
}

void Diary::Chime() {
    Require(Owner().Get<AudioSource>()).Play();
}

void Diary::OfferActions(Actions& actions) {
    actions("Note", *this, &Diary::Note)("Stumble", *this, &Diary::Stumble)("Chime", *this, &Diary::Chime);
}

void Diary::OnEndDrag(const PointerEvent& event) {
    // A drag from an object named "Coin" to a point where nothing is hit is noted as
    // "Coin-to-nothing".
    const auto nameAt = [](Vec2 point) { return HitTest(point) ? HitTest(point)->Name : "nothing"; };
    Note(Format("{}-to-{}", nameAt(event.PressPosition), nameAt(event.Position)));
}

void Diary::OnStart() {
    Note("start");
}

} // namespace Ravelnor
