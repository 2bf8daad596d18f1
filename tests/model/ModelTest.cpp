// Random sequences of the window's operations against a plain model of the table. A failing
// sequence is shrunk to the shortest one that still fails, and printed with its seed so that
// it can be replayed. The fixed seeds run with the suite; COLVANE_SOAK_SECONDS=N runs fresh
// seeds for N seconds (make soak).
#include "WindowUnderTest.h"

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace {

constexpr int kSteps = 120;
constexpr unsigned kSeeds[] = {20261212, 7, 4242};

std::vector<Op> Generate(unsigned seed, int steps)
{
    // Weights of the operations, in the order of OpKind.
    const std::vector<int> weights{8, 4, 30, 6, 3, 5, 12, 4, 14, 4, 2};
    std::mt19937 random(seed);
    std::discrete_distribution<int> kind(weights.begin(), weights.end());
    std::vector<Op> ops;
    for (int i = 0; i < steps; ++i)
        ops.push_back(Op{OpKind(kind(random)), random(), random(), random(), random()});
    // Every sequence starts with a table.
    ops.front().kind = random() % 2 ? OpKind::Open : OpKind::New;
    return ops;
}

struct Failure {
    std::size_t step;
    std::string what;
};

// Runs the operations on a fresh window until the first failure.
std::optional<Failure> Run(const std::vector<Op>& ops)
{
    WindowUnderTest window;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const std::string what = window.Step(ops[i]);
        if (!what.empty())
            return Failure{i, what};
    }
    return std::nullopt;
}

// The shortest sequence found that still fails: the failing prefix, then chunks and single
// operations left out while it keeps failing.
std::vector<Op> Shrink(std::vector<Op> ops, std::size_t failingStep)
{
    ops.resize(failingStep + 1);
    for (std::size_t chunk = ops.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start < ops.size();) {
            std::vector<Op> candidate = ops;
            candidate.erase(candidate.begin() + std::ptrdiff_t(start),
                            candidate.begin() + std::ptrdiff_t(std::min(start + chunk, ops.size())));
            const std::optional<Failure> failure = candidate.empty() ? std::nullopt : Run(candidate);
            if (failure) {
                candidate.resize(failure->step + 1);
                ops = candidate;
            } else {
                start += chunk;
            }
        }
    }
    return ops;
}

std::string Report(unsigned seed, const std::vector<Op>& ops)
{
    const std::optional<Failure> failure = Run(ops);
    if (!failure)
        return {};
    const std::vector<Op> shortest = Shrink(ops, failure->step);
    const std::optional<Failure> last = Run(shortest);
    std::string text = "seed " + std::to_string(seed) + " fails at step " + std::to_string(failure->step) + ": "
                       + failure->what + "\nshortest sequence (" + std::to_string(shortest.size()) + " steps)"
                       + (last ? ", failing with: " + last->what : std::string()) + ":\n";
    for (const Op& op : shortest)
        text += "  " + Describe(op) + ",\n";
    return text;
}

class ModelTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(ModelTest, WindowFollowsTheModel)
{
    const std::string failure = Report(GetParam(), Generate(GetParam(), kSteps));
    EXPECT_TRUE(failure.empty()) << failure;
}

INSTANTIATE_TEST_SUITE_P(Seeds, ModelTest, ::testing::ValuesIn(kSeeds));

// Fresh seeds for as long as COLVANE_SOAK_SECONDS says; skipped without it.
TEST(ModelSoak, FreshSeeds)
{
    const char* seconds = std::getenv("COLVANE_SOAK_SECONDS");
    if (!seconds)
        GTEST_SKIP() << "set COLVANE_SOAK_SECONDS to soak";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(seconds));
    std::random_device device;
    long steps = 0;
    int runs = 0;
    int failures = 0;
    while (std::chrono::steady_clock::now() < end) {
        const unsigned seed = device();
        const std::string failure = Report(seed, Generate(seed, kSteps * 2));
        steps += kSteps * 2;
        ++runs;
        std::cout << "seed " << seed << (failure.empty() ? ": passed" : ": FAILED") << std::endl;
        if (!failure.empty()) {
            ++failures;
            ADD_FAILURE() << failure;
        }
    }
    std::cout << "soak: " << runs << " runs, " << steps << " steps, " << failures << " failing" << std::endl;
}

} // namespace
