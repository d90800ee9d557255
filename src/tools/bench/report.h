#pragma once

#include <iosfwd>

#include "tools/bench/budgets.h"

namespace tools::inline bench {

/// A table of measured values beside their budgets, printed as it grows.
class Report {
public:
    explicit Report(std::ostream& out) : out(out) {}

    void Heading(std::string_view title);
    void Add(const Budget& budget, double measured, std::string_view remark = "");
    /// Something could not be measured, which fails the run.
    void Fail(std::string_view reason);
    void Summarize();

    bool Passed() const { return failures == 0; }

private:
    std::ostream& out;
    int failures = 0;
    int slowTimes = 0;
};

}
