/*
 * Finds the pack beside the running executable through Linux's /proc link.
 */
#include "host/Product.h"

#include <filesystem>

namespace Ravelnor::Hosts {

std::string Product::PackPath() const {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(PackFile);
}

} // namespace Ravelnor::Hosts
