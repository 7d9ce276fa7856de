/*
 * Tells the host what this program consists of: a pack, a scene and a function that registers the
 * component types. The scene is picked when ThisProduct is called, while the registration is
 * handed over as a function and not run here.
 */
#include "engine/scene/ComponentTypes.h"
#include "host/Product.h"
#include "showcase/Costume.h"
#include "showcase/Diary.h"
#include "showcase/FullArmoury.h"
#include "showcase/FullParty.h"
#include "showcase/LoadoutDesk.h"
#include "showcase/RowGallery.h"
#include "showcase/RowShelf.h"
#include "showcase/ServiceDesk.h"
#include "showcase/Sparring.h"
#include "showcase/StoreShelf.h"

#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace Ravelnor::Hosts {

namespace {

// Each string is the name its type is registered under. It is separate from the class name, so a
// renamed class keeps its old name here until the string is changed too.
void registerComponents() {
    ComponentTypes::Add<Costume>("Costume");
    ComponentTypes::Add<Diary>("Diary");
    ComponentTypes::Add<FullArmoury>("FullArmoury");
    ComponentTypes::Add<FullParty>("FullParty");
    ComponentTypes::Add<LoadoutDesk>("LoadoutDesk");
    ComponentTypes::Add<RowGallery>("RowGallery");
    ComponentTypes::Add<RowShelf>("RowShelf");
    ComponentTypes::Add<ServiceDesk>("ServiceDesk");
    ComponentTypes::Add<Sparring>("Sparring");
    ComponentTypes::Add<StoreShelf>("StoreShelf");
}

/// What follows "#" in the page's address, or the variable RAVELNOR_SCENE.
std::string chosenScene() {
#ifdef __EMSCRIPTEN__
    const char* chosen = emscripten_run_script_string("location.hash.slice(1)");
#else
    const char* chosen = std::getenv("RAVELNOR_SCENE");
#endif
    // An unset variable gives null and an address without "#" gives an empty text; both lead to
    // "Showcase". The text is copied into the returned string, so the borrowed pointer is not
    // kept.
    return chosen && *chosen ? chosen : "Showcase";
}

} // namespace

Product ThisProduct() {
    const std::string scene = chosenScene();
    return {"tests.pack", scene, scene, registerComponents};
}

} // namespace Ravelnor::Hosts
