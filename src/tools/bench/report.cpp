/*
 * Prints measurements against their budgets, a line each, and counts those over the limit: times
 * as slow, other amounts as failures. Each line is flushed as soon as it is written.
 */
#include "tools/bench/report.h"

#include <fmt/format.h>

#include <ostream>

namespace tools::inline bench {

void Report::Heading(std::string_view title) {
    out << '\n' << title << std::endl;
}

void Report::Add(const Budget& budget, double measured, std::string_view remark) {
    const bool isTime = budget.kind == Budget::Kind::Time;
    // The limit itself is still within budget, and the value is compared before rounding: 300.04
    // MB of 300 prints as 300.0 and OVER.
    const bool isOver = measured > budget.limit;
    if (isOver) ++(isTime ? slowTimes : failures);
    const std::string_view verdict = !isOver ? "ok" : (isTime ? "slow" : "OVER");
    const int decimals = budget.unit.empty() ? 0 : 1;
    out << fmt::format("  {:<40}{:>8.{}f} of {:>6} {:<2}  {:<4}  {}", budget.name, measured, decimals, budget.limit,
                       budget.unit, verdict, remark)
        << std::endl;
}

void Report::Fail(std::string_view reason) {
    ++failures;
    out << "  FAILED: " << reason << std::endl;
}

void Report::Summarize() {
    out << fmt::format("\nOver a hard limit or failed: {}. Slower than budgeted: {}.", failures, slowTimes)
        << std::endl;
}

}
