/*
 * Turns the processor time of a benchmark into a number of page copies. The yardstick is measured
 * afresh for each report, after the benchmark's own loop has ended, by copying one static page to
 * another in several batches. Both times come from the same process clock, so time spent asleep
 * counts in neither.
 */
#include "page_copies.h"

#include <algorithm>
#include <ctime>
#include <limits>

#include "engine/backend/display_types.h"

namespace mirabolt {
namespace {

constexpr int batches = 5;
constexpr int copies_per_batch = 2000;

// The fastest batch counts: a disturbed one would flatter whatever is compared with it.
double page_copy_seconds() {
    alignas(64) static PagePixels source;
    alignas(64) static PagePixels destination;
    source.fill(1);
    // With their addresses given away, the pages count as seen from outside, so ClobberMemory can
    // keep the compiler from dropping the repeated copies.
    benchmark::DoNotOptimize(source.data());
    benchmark::DoNotOptimize(destination.data());

    double fastest = std::numeric_limits<double>::max();
    for (int batch = 0; batch < batches; ++batch) {
        const double start = processor_seconds();
        for (int copy = 0; copy < copies_per_batch; ++copy) {
            destination = source;
            benchmark::ClobberMemory();
        }
        fastest = std::min(fastest, processor_seconds() - start);
    }
    return fastest / copies_per_batch;
}

}  // namespace

double processor_seconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void report_page_copies(benchmark::State& state, double seconds_for_all_iterations) {
    // The library divides this by the iterations: 2 seconds for 1000 of them, at 10 microseconds a
    // copy, are 200,000 copies in all and 200 in the report.
    state.counters["page_copies"] = benchmark::Counter(seconds_for_all_iterations / page_copy_seconds(),
                                                       benchmark::Counter::kAvgIterations);
}

}  // namespace mirabolt
