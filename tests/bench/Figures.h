#pragma once

#include <functional>
#include <string_view>

// A benchmark is a test, usually a GameTest, in any file of this folder. It measures something and reports it here.

namespace Ravelnor::Bench {

/// Prints a row of the table. A figure above its budget fails the benchmark.
void Report(std::string_view figure, double value, double budget, std::string_view unit);

/// The processor time of the work, which other programs on the machine hardly change.
double CpuMilliseconds(const std::function<void()>& work);

} // namespace Ravelnor::Bench
