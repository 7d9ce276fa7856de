#include "bench/Figures.h"

#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <ctime>
#include <iostream>

namespace Ravelnor::Bench {

using Engine::Format;

void Report(std::string_view figure, double value, double budget, std::string_view unit) {
    constexpr std::string_view Row = "{:<72} {:>12} {:>12}\n";
    static bool hasHeading = false;
    if (!std::exchange(hasHeading, true))
        std::cout << Format(Row, "figure", "measured", "budget");
    std::cout << Format(Row, figure, Format("{:.4g} {}", value, unit), Format("{:g} {}", budget, unit));
    EXPECT_LE(value, budget) << figure << " is over its budget";
}

double CpuMilliseconds(const std::function<void()>& work) {
    const std::clock_t before = std::clock();
    work();
    return 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
}

} // namespace Ravelnor::Bench
