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
    if (!text) {
        mayWrite = false;
        warnOnce();
    } else if (std::optional<Values> stored = text->empty() ? Values() : SettingsText::Read(*text)) {
        values = std::move(*stored);
    } else {
        setAside(*text);
    }
}

bool BrowserSettings::write(const Values& all) {
    if (mayWrite && Page::WriteStorage(Item, SettingsText::Write(all)))
        return true;
    warnOnce();
    return false;
}

void BrowserSettings::setAside(const std::string& text) {
    std::string aside = Format("{}.unreadable", Item);
    for (int number = 2; !Page::ReadStorage(aside).value_or("").empty(); ++number)
        aside = Format("{}.unreadable-{}", Item, number);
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
