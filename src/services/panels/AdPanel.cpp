/*
 * Draws the state of LocalAds, which it asks anew on each refresh, and passes the press of the
 * button back to it. The panel keeps no state of the ad, so it goes away once LocalAds no longer
 * reports one showing.
 */
#include "services/panels/AdPanel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Fields.h"
#include "services/local/LocalAds.h"

namespace Ravelnor::Services {
namespace {

LocalAds& ads() {
    return Runtime::Current().Use<LocalAds>();
}

} // namespace

void AdPanel::Describe(Fields& fields) {
    ServicePanel::Describe(fields);
    fields.Required("playing", playing).Required("finished", finished);
    fields.Required("countdown", countdown).Required("progress", progress);
}

void AdPanel::OfferActions(Actions& actions) {
    actions("Close", *this, &AdPanel::close);
}

bool AdPanel::isWanted() const {
    return ads().IsShowing();
}

void AdPanel::refresh() {
    const double secondsLeft = ads().SecondsLeft();
    playing->SetActive(secondsLeft > 0);
    finished->SetActive(secondsLeft <= 0);
    // Rounded up, so that 0.2 seconds left still reads 1 and not 0.
    countdown->SetText(Format("Your reward is ready in {}", std::ceil(secondsLeft)));
    // The bar fills as the time runs out: with a quarter of VideoSeconds left it stands at 0.75.
    progress->FillAmount = static_cast<float>(1 - secondsLeft / LocalAds::VideoSeconds);
}

void AdPanel::close() {
    ads().Close();
}

} // namespace Ravelnor::Services
