/*
 * Prints the benchmarks' table to standard output and does the arithmetic behind its figures. Both
 * forms of Report print the heading first if no row has come before, so a benchmark needs no setup
 * call.
 */
#include "bench/Figures.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iostream>
#include <utility>

namespace Ravelnor::Bench {

using Engine::Format;

namespace {

constexpr std::string_view Row = "{:<84} {:>14} {:>16}  {}\n";

void printHeadingOnce() {
    static bool hasHeading = false;
    if (!std::exchange(hasHeading, true))
        std::cout << Format(Row, "figure", "measured", "budget", "");
}

} // namespace

void Report(std::string_view figure, double value, std::string_view unit) {
    printHeadingOnce();
    std::cout << Format(Row, figure, Format("{:.4g} {}", value, unit), "", "") << std::flush;
}

void Report(std::string_view figure, double value, double budget, std::string_view unit, Budget kind) {
    printHeadingOnce();
    // A value equal to its budget fits in both kinds. With a least of 60, a 58 is marked "SHORT OF
    // BUDGET" beside a limit that starts with ">= 60".
    const bool fits = kind == Budget::Most ? value <= budget : value >= budget;
    const std::string limit = Format("{}{:g} {}", kind == Budget::Most ? "" : ">= ", budget, unit);
    std::cout << Format(Row, figure, Format("{:.4g} {}", value, unit), limit,
                        fits                   ? ""
                        : kind == Budget::Most ? "OVER BUDGET"
                                               : "SHORT OF BUDGET")
              << std::flush;
}

double CpuMilliseconds(const std::function<void()>& work) {
    const std::clock_t before = std::clock();
    work();
    return 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // The nearest rank, counted from 1: of 10 values, a share of 0.5 gives rank 5 and 0.95 gives
    // rank 10. The clamp lets a share of 0 give the smallest value.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

} // namespace Ravelnor::Bench
