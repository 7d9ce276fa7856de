#pragma once

#include "engine/core/Log.h"
#include "services/WebLinks.h"

#include <SDL.h>

namespace Ravelnor::Hosts {

/// Opens web pages in the desktop's default browser.
class DesktopLinks : public Services::WebLinks {
protected:
    void openInBrowser(const std::string& address) override {
        if (SDL_OpenURL(address.c_str()) != 0)
            Engine::Log::LogWarning(std::string("DesktopLinks: ") + SDL_GetError());
    }
};

} // namespace Ravelnor::Hosts
