/*
 * Connects the fuzzer's entry points to the target linked in: it sets up the player's hooks once,
 * then either writes the seeds and exits or hands over each input.
 */
#include "harness/target.h"

#include <cstdlib>

#include <fmt/core.h>

#include "gamebuilder/lumps.h"
#include "wiring.h"

namespace {

void write_seeds(const std::string& folder) {
    gamebuilder::Lumps files;
    for (mirabolt::Bytes& seed : mirabolt::fuzz::seeds()) {
        // The count before insertion makes the name: seed-000, then seed-001.
        files.emplace(fmt::format("seed-{:03}", files.size()), std::move(seed));
    }
    gamebuilder::write_lumps(folder, files);
}

}  // namespace

// Using memory again sooner saves page faults.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=32:allocator_release_to_os_interval_ms=-1:malloc_context_size=10";
}

extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
    mirabolt::wire_hooks();
    // The program's own name is counted, so 3 means the option and a folder.
    if (*count == 3 && std::string_view((*arguments)[1]) == "--write-seeds") {
        write_seeds((*arguments)[2]);
        std::exit(EXIT_SUCCESS);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mirabolt::fuzz::try_input({data, size});
    return 0;
}
