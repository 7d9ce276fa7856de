#pragma once

#include <string>

namespace Ravelnor::Services {

/// Opens web pages in the player's browser. A host that has one provides its own; otherwise they are only logged.
class WebLinks {
public:
    virtual ~WebLinks() = default;

    static WebLinks& Current();

    /// Only an http or https address opens: any other could start a program. An empty one does nothing.
    void Open(const std::string& address);

protected:
    virtual void openInBrowser(const std::string& address) = 0;
};

} // namespace Ravelnor::Services
