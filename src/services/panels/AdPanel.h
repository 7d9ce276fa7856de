#pragma once

#include "services/panels/ServicePanel.h"

namespace Ravelnor::Services {

/// The screen of LocalAds: a countdown that can be skipped, and then a button that claims the reward.
class AdPanel : public ServicePanel {
public:
    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

private:
    bool isWanted() const override;
    void refresh() override;
    void close();

    Ref<SceneObject> playing;
    Ref<SceneObject> finished;
    Ref<Label> countdown;
    Ref<Image> progress;
};

} // namespace Ravelnor::Services
