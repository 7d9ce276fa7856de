/*
 * Loads the settings from one item of local storage as the object is built, and writes them back
 * whole. The member stored remembers the item's text, and write compares it with the item as it is
 * now to notice another page's save. Once mayWrite is false after loading, nothing turns it on
 * again, so this page no longer saves until it is reloaded.
 */
#include "host/web/BrowserSettings.h"

#include "engine/core/Format.h"
#include "host/SettingsText.h"
#include "host/web/Page.h"

namespace Ravelnor::Hosts {

namespace {

constexpr const char* Item = "ravelnor.settings";

} // namespace

BrowserSettings::BrowserSettings() {
    const std::optional<std::string> text = Page::ReadStorage(Item);
    stored = text;
    if (!text) {
        mayWrite = false;
        warnOnce();
    } else if (std::optional<Values> stored = text->empty() ? Values() : SettingsText::Read(*text)) {
        // This stored is the parsed values and hides the member, which already holds the raw text.
        values = std::move(*stored);
    } else {
        setAside(*text);
    }
}

bool BrowserSettings::write(const Values& all) {
    if (mayWrite && Page::ReadStorage(Item) != stored) {
        // Another page of this address has saved since: what this one holds is older, and must not go over it.
        mayWrite = false;
        // Keeps warnOnce below from putting a second notice over this one.
        hasWarned = true;
        Page::ShowNotice("Ravelnor has been saved in another tab or window since this one began, so this one no longer "
                         "saves. Reload the page to play on from that save.");
    }
    const std::string text = SettingsText::Write(all);
    if (mayWrite && Page::WriteStorage(Item, text)) {
        // Without this the next write would take this page's own save for another's. A failed
        // write changes neither stored nor mayWrite, so the next one tries again.
        stored = text;
        return true;
    }
    warnOnce();
    return false;
}

void BrowserSettings::setAside(const std::string& text) {
    std::string aside = Format("{}.unreadable", Item);
    // Earlier copies are kept: if .unreadable is taken, .unreadable-2 is tried, then -3. Blocked
    // storage also reads as empty here, which ends the search.
    for (int number = 2; !Page::ReadStorage(aside).value_or("").empty(); ++number)
        aside = Format("{}.unreadable-{}", Item, number);
    // The copy comes first, so the unreadable item is replaced only once its text is kept
    // elsewhere.
    mayWrite = Page::WriteStorage(aside, text) && write(values);
    if (mayWrite)
        Page::ShowNotice("Your saved game could not be read. A copy of it was kept, and the game starts afresh.");
    else
        warnOnce();
}

void BrowserSettings::warnOnce() {
    if (!std::exchange(hasWarned, true))
        Page::ShowNotice(
            "This browser's storage is blocked or full. You can play on, but your progress is not being saved.");
}

} // namespace Ravelnor::Hosts
