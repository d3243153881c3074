// Times as multiples of copying one video page, a yardstick that carries from machine to machine.
#pragma once

#include <benchmark/benchmark.h>

namespace mirabolt {

double processor_seconds();

// Adds the counter "page_copies": the time of one iteration over that of a page copy, measured now.
void report_page_copies(benchmark::State& state, double seconds_for_all_iterations);

// Runs the benchmark's loop over `work`, and reports it in page copies.
template <class Work>
void measure_in_page_copies(benchmark::State& state, Work work) {
    const double start = processor_seconds();
    for ([[maybe_unused]] auto iteration : state) {
        work();
        benchmark::ClobberMemory();
    }
    report_page_copies(state, processor_seconds() - start);
}

}  // namespace mirabolt
