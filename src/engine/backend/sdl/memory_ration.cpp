/*
 * Puts a check in front of SDL's allocation functions that can refuse a request by returning null.
 * Each thread has its own limits: a cap on any single block, or a shrinking total while a
 * MemoryRation lives.
 */
#include "engine/backend/sdl/memory_ration.h"

#include <cstdint>
#include <optional>

#include <SDL.h>

namespace mirabolt {
namespace {

constexpr std::size_t ration_size = std::size_t{64} << 20;

thread_local std::size_t largest_block = ration_size;
// Empty outside a MemoryRation; then only the size of each single block is limited.
thread_local std::optional<std::size_t> ration_left;

struct Allocator {
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;
} unrationed;

bool grant(std::size_t size) {
    if (size > ration_left.value_or(largest_block)) return false;
    // Freed memory is not credited, and a realloc pays its full new size: growing a block from 10
    // to 20 MB costs 30.
    if (ration_left) *ration_left -= size;
    return true;
}

}  // namespace

void ration_sdl_memory() {
    largest_block = SIZE_MAX;  // the window's surface is as large as the desktop
    // Hooking twice would save the hooks themselves as the originals, and they would call each
    // other without end.
    if (unrationed.malloc != nullptr) return;
    SDL_GetMemoryFunctions(&unrationed.malloc, &unrationed.calloc, &unrationed.realloc, &unrationed.free);
    SDL_SetMemoryFunctions(
        [](std::size_t size) { return grant(size) ? unrationed.malloc(size) : nullptr; },
        [](std::size_t count, std::size_t size) {
            return grant(count * size) ? unrationed.calloc(count, size) : nullptr;
        },
        [](void* block, std::size_t size) { return grant(size) ? unrationed.realloc(block, size) : nullptr; },
        unrationed.free);
}

MemoryRation::MemoryRation() {
    ration_left = ration_size;
}

MemoryRation::~MemoryRation() {
    ration_left.reset();
}

}  // namespace mirabolt
