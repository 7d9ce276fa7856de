#pragma once

#include <string>

namespace Ravelnor::Services {

/// The script of the page around the browser edition. The browser's host provides the real page; everywhere else
/// LocalPortal plays its part.
class PageScript {
public:
    virtual ~PageScript() = default;

    static PageScript& Current();

    /// Evaluates `function(arguments)`. An error in the page stays in the page.
    virtual void Evaluate(std::string_view function, std::string_view arguments) = 0;

    /// Whether the portal gave this ticket to this user, as a backend asks before it lets them in.
    virtual bool HasIssued(const std::string& userId, const std::string& ticket) = 0;
};

} // namespace Ravelnor::Services
