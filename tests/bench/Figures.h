#pragma once

#include <functional>
#include <string_view>
#include <vector>

// A benchmark is a test, usually a GameTest, in any file of this folder. It measures something and reports it here.

namespace Ravelnor::Bench {

/// Whether a figure's budget is its most or its least.
enum class Budget { Most, Least };

/// Prints a row of the table. A figure above its budget is marked so in the row; it does not fail the benchmark,
/// since how fast a machine is says nothing of whether the game is right.
void Report(std::string_view figure, double value, double budget, std::string_view unit, Budget kind = Budget::Most);

/// A row of a figure that has no budget of its own, and explains another.
void Report(std::string_view figure, double value, std::string_view unit);

/// The processor time of the work, which other programs on the machine hardly change.
double CpuMilliseconds(const std::function<void()>& work);

/// The value that this share of the values does not exceed: 0.5 for the median.
double Percentile(std::vector<double> values, double share);

} // namespace Ravelnor::Bench
