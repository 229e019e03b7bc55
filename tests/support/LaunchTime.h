#pragma once

#include <chrono>

// Where the virtual wall clock of every test starts.
constexpr auto TEST_LAUNCH_TIME =
    std::chrono::sys_days(std::chrono::year(2030) / 3 / 15) + std::chrono::hours(12);
