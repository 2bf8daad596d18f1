// Random sequences of the window's operations against a plain model of the table. A failing
// sequence is shrunk to the shortest one that still fails, and printed with its seed so that
// it can be replayed. The fixed seeds run with the suite; COLVANE_SOAK_SECONDS=N runs fresh
// seeds for N seconds (make soak).
#include "WindowUnderTest.h"

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace {

constexpr int kSteps = 200;
constexpr unsigned kSeeds[] = {20261212, 7, 4242};

std::vector<Op> Generate(unsigned seed, int steps)
{
    // Weights of the operations, in the order of OpKind.
    const std::vector<int> weights{8, 4, 30, 6, 3, 5, 12, 4, 14, 4, 2};
    std::mt19937 random(seed);
    std::discrete_distribution<int> kind(weights.begin(), weights.end());
    const auto next = [&random] { return std::uint32_t(random()); };
    std::vector<Op> ops;
    for (int i = 0; i < steps; ++i) {
        const OpKind chosen = OpKind(kind(random));
        ops.push_back(Op{chosen, next(), next(), next(), next()});
    }
    // Every sequence starts with a table.
    ops.front().kind = random() % 2 ? OpKind::Open : OpKind::New;
    return ops;
}

struct Failure {
    std::size_t step;
    std::string what;
};

// Runs the operations on a fresh window until the first failure.
std::optional<Failure> RunOps(const std::vector<Op>& ops)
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
            const std::optional<Failure> failure = candidate.empty() ? std::nullopt : RunOps(candidate);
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
    const std::optional<Failure> failure = RunOps(ops);
    if (!failure)
        return {};
    const std::vector<Op> shortest = Shrink(ops, failure->step);
    const std::optional<Failure> last = RunOps(shortest);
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

// Sequences the random runs found failing, shrunk, kept so that their faults stay mended.
class FoundSequenceTest : public ::testing::TestWithParam<std::vector<Op>> {};

TEST_P(FoundSequenceTest, Passes)
{
    const std::optional<Failure> failure = RunOps(GetParam());
    EXPECT_FALSE(failure) << "step " << failure->step << ": " << failure->what;
}

INSTANTIATE_TEST_SUITE_P(
    Found, FoundSequenceTest,
    ::testing::Values(
        // A new project after an edit in row 3 or below: the grid still had the old rows when
        // its cursor moved, and the editor asked the new, two-row engine for row 3.
        std::vector<Op>{Op{OpKind::Open, 1147465037u, 476448333u, 1858513663u, 216032673u},
                        Op{OpKind::Edit, 466226802u, 490717894u, 1316149853u, 3143053324u},
                        Op{OpKind::New, 76116647u, 4006269500u, 2592081958u, 3682246995u}},
        // Two edits of one cell, the second a line break: the text the cell held when the
        // editor arrived comes back (the model first expected the text typed in between).
        std::vector<Op>{Op{OpKind::New, 480617166u, 3114924979u, 804710927u, 1827595110u},
                        Op{OpKind::Edit, 3615130471u, 3695171366u, 1273388167u, 2177493678u},
                        Op{OpKind::Edit, 2298885278u, 1648307240u, 3883000021u, 712350582u}},
        // An edit, a comma export (green), then the cell emptied without a key back to the
        // text it had when the editor arrived: still a change from what was saved.
        std::vector<Op>{Op{OpKind::Open, 225791688u, 4247809367u, 2823883709u, 2201035554u},
                        Op{OpKind::AddRow, 917480226u, 479839767u, 2545928028u, 3416752707u},
                        Op{OpKind::Edit, 772580047u, 839608755u, 3872810312u, 2081484647u},
                        Op{OpKind::Export, 2682001875u, 1107852200u, 453592150u, 2008576139u},
                        Op{OpKind::Edit, 1829662291u, 1606946705u, 2496486292u, 1234395937u}},
        // A reopen with no comma export to reopen, between two edits of one cell (the second a
        // line break): the editor stays, so its arrival text is still the one before the first
        // edit (the model took the reopen for a new table in the editor).
        std::vector<Op>{Op{OpKind::New, 2004433207u, 3055472005u, 3312818756u, 891535614u},
                        Op{OpKind::Edit, 622327562u, 498486586u, 2594671465u, 1656984334u},
                        Op{OpKind::Reopen, 3414095284u, 2797345270u, 2968753401u, 4085956498u},
                        Op{OpKind::Edit, 2244025456u, 167860018u, 1574482222u, 3053458676u}}));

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
