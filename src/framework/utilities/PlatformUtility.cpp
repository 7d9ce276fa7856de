/*
 * Tells which edition is running. A forced platform comes first; without one, only the host's
 * browser flag is asked.
 */
#include "framework/utilities/PlatformUtility.h"

#include "engine/core/Runtime.h"

namespace Ravelnor::Utilities::PlatformUtility {
namespace {

struct Override : System {
    GamePlatform Platform = GamePlatform::None;
};

} // namespace

GamePlatform& OverridePlatform() {
    return Runtime::Current().Use<Override>().Platform;
}

GamePlatform GetPlatform() {
    if (OverridePlatform() != GamePlatform::None)
        return OverridePlatform();
    // An unforced phone gives Unknown here, so IsMobile is true only under an override of IOS or
    // Android.
    return IsWebPlayer() ? GamePlatform::Brastovane : GamePlatform::Unknown;
}

bool IsMobile() {
    return GetPlatform() == GamePlatform::IOS || GetPlatform() == GamePlatform::Android;
}

bool IsWebPlayer() {
    return Runtime::Current().GetHost().IsBrowser;
}

} // namespace Ravelnor::Utilities::PlatformUtility
