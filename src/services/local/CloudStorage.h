#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Ravelnor::Services {

/// Where the local cloud and the local games service keep their documents. Games that share one are devices of one
/// player. A name is made of letters, digits and hyphens. A failure throws.
class CloudStorage {
public:
    using Change = std::function<std::string(const std::optional<std::string>& present)>;

    virtual ~CloudStorage() = default;

    static CloudStorage& Current();

    virtual std::optional<std::string> Read(const std::string& name) = 0;

    /// Replaces a document by what `change` makes of it. No other device gets in between.
    virtual void Update(const std::string& name, const Change& change) = 0;
};

} // namespace Ravelnor::Services
