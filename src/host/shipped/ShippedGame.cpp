/*
 * Names the game's pack and scenes; RegisterOwnComponents stays null.
 */
#include "host/Product.h"

namespace Ravelnor::Hosts {

Product ThisProduct() {
    return {.PackFile = "ravelnor.pack", .FirstScene = "Loading", .GameScene = "Scene_1"};
}

} // namespace Ravelnor::Hosts
