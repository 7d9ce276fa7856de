// Builds every scene of a pack and lets its components check themselves. The build runs this after packing.

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/StoredSettings.h"
#include "engine/scene/SceneBuilder.h"
#include "host/Application.h"

#include <cstdio>

using namespace Ravelnor;

namespace {

// Turns an exception into a printed message and false, so that one faulty scene does not keep the
// others from being checked.
bool isSound(Assets& pack, const std::string& scene) try {
    SceneBuilder::FromPack(pack, scene).Check();
    return true;
} catch (const std::exception& error) {
    std::fprintf(stderr, "The scene %s is faulty:\n%s\n", scene.c_str(), error.what());
    return false;
}

} // namespace

int main(int argumentCount, char** arguments) try {
    if (argumentCount != 2)
        throw std::runtime_error("give the pack to check");
    const std::unique_ptr<Assets> pack = Assets::FromFile(arguments[1]);
    SimulatedClock calendar;
    StoredSettings settings;
    // Not used by name below, but it stays alive while the scenes are built; the clock, settings
    // and pack it is given are declared before it and outlive it.
    const Hosts::Application application(Hosts::ThisProduct(), {}, {calendar, settings, *pack});

    bool areAllSound = true;
    // The &= calls isSound even after a scene has failed, so a single run reports every faulty
    // scene.
    for (const std::string& scene : pack->Names("scene"))
        areAllSound &= isSound(*pack, scene);
    return areAllSound ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "content check: %s\n", error.what());
    return EXIT_FAILURE;
}
