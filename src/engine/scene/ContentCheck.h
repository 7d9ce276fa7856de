#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Ravelnor::Engine {

/// Something is wrong with authored content. From a scene load, the text has one line for each problem.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Collects what Component::Check finds. The file, the object and the component are added to each problem.
class ContentCheck {
public:
    void Fail(std::string_view field, std::string_view problem) {
        Problems.push_back(std::string(field).append(": ").append(problem));
    }

    std::vector<std::string> Problems;
};

} // namespace Ravelnor::Engine
