#pragma once

#include <string>

namespace Ravelnor::Hosts {

/// What a program plays. The hosts do not know: each program links one definition of ThisProduct, the game's
/// (ShippedGame.cpp) or that of the tests' showcase.
struct Product {
    std::string PackFile;   ///< lies beside the program
    std::string FirstScene; ///< loaded at the start
    std::string GameScene;  ///< where a scripted game begins
    void (*RegisterOwnComponents)() = nullptr;

    /// Where the pack of a native program is, whatever the working folder.
    std::string PackPath() const;
};

Product ThisProduct();

} // namespace Ravelnor::Hosts
