/*
 * Loads sprite sets and palettes from files and lends them out as shared handles, with a cache for
 * each kind. A load first looks up its key in the cache, and only on a miss reads the file, builds
 * the object and adds it. The caches also answer how many sets are held, which limits further
 * loading. Drawing picks a frame and a palette and passes them on to `draw_sprite_frame`.
 */
#include "engine/graphics/sprites.h"

#include <algorithm>
#include <utility>

#include "engine/base/debug_log.h"
#include "engine/base/file.h"
#include "engine/base/paths.h"
#include "engine/base/records.h"
#include "engine/graphics/cache_table.h"

namespace mirabolt {
namespace {

constexpr int palette_file_header_size = 16;

// Far more than any screen shows; a script could otherwise load sets until the memory is full.
constexpr int most_sets_in_use = 3000;

CacheTable<SpriteSetData, WhenUnused::Delete> sprite_cache;
CacheTable<SpritePalette, WhenUnused::KeepUntilEvicted> palette_cache;

// Stored column by column, two pixels to a byte, the upper one in the high half.
SpriteFrame unpack_frame(ByteView packed, int width, int height) {
    // Widened before multiplying, so that the product is not computed in int.
    Bytes image(static_cast<std::size_t>(width) * height);
    int nibble = 0;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y, ++nibble) {
            // Columns are not padded to whole bytes: with a height of 3, the second column starts
            // at nibble 3, the low half of byte 1.
            const int pair = byte_at(packed, nibble / 2);
            image[y * width + x] = nibble % 2 == 0 ? pair >> 4 : pair & 0xf;
        }
    }
    return masked_frame(width, height, std::move(image));
}

std::vector<SpriteFrame> read_frames(File& file, int record, int count, int width, int height) {
    // Half a byte a pixel: a frame of 20 by 20 takes 200 bytes. Each frame starts on a fresh byte.
    Bytes packed(round_int(width * height / 2.0));
    // A record is a whole set, so with 8 frames of 200 bytes record 3 starts at byte 4800. If the
    // seek fails, the buffer keeps its zeros and the frames come out fully transparent.
    const bool found = file.seek(std::ssize(packed) * count * record);
    std::vector<SpriteFrame> frames;
    frames.reserve(count);
    for (int frame = 0; frame < count; ++frame) {
        if (found) file.read(packed);
        frames.push_back(unpack_frame(packed, width, height));
    }
    return frames;
}

SpritePaletteRef read_palette(const std::string& path, int number) {
    File file(path, File::Mode::Read);
    if (!file) return nullptr;
    const bool counted = read_word_at(file) == sprite_palette_file_mark;
    // In a marked file the second word is the highest palette number allowed, itself included: 99
    // admits 0 to 99. It is read only after the mark was found.
    if (counted && number > read_word_at(file)) return nullptr;

    SpritePalette palette{};
    // The two kinds of file differ only in the header to skip. With the mark, palette 3 starts at
    // 16 + 16 * 3 = 64.
    file.seek((counted ? palette_file_header_size : array_dump_header_size) + std::ssize(palette) * number);
    file.read(palette);
    return std::make_shared<const SpritePalette>(palette);
}

std::string describe_cached(const CacheSlot<SpriteSetData>& slot) {
    // Counted before the lock below, which holds a reference of its own and would raise the number
    // by one.
    const int references = slot.references();
    const SpriteSet set = slot.object.lock();
    const SpriteFrame* const frame = frame_of(set, 0);
    if (frame == nullptr) return "null";
    return fmt::format("{}x{}{}{} refs={} '{}'", frame->width, frame->height,
                       frame->image.empty() ? "(null image)" : "", frame->mask.empty() ? "(null mask)" : "",
                       references, set->key);
}

}  // namespace

SpriteSet frame_load_set(const std::string& path, int record, int count, int width, int height) {
    // The frame count and size are not part of the key: once a record is cached, it comes back in
    // the shape of its first load.
    std::string key = fmt::format("{}#{}", path_filename(path), record);
    // Checked before the file is opened, so a cached set needs no file access.
    if (SpriteSet cached = sprcache_fetch(key); frame_is_valid(cached)) return cached;

    File file(path, File::Mode::Read);
    if (!file || count <= 0 || width <= 0 || height <= 0) return nullptr;
    // Saturating keeps an enormous request above the limit, where plain int multiplication could
    // overflow.
    const int pixels = saturating_mul(count, saturating_mul(width, height));
    if (pixels > largest_whole_file || sprite_sets_in_use() >= most_sets_in_use) {
        debug("Could not create sprite frames, no memory");
        return nullptr;
    }
    SpriteSet set = std::make_shared<const SpriteSetData>(
        SpriteSetData{read_frames(file, record, count, width, height), std::move(key)});
    // `key` was moved into the set above, so the set's own copy is used from here on.
    sprcache_add(set->key, set);
    return set;
}

SpriteSet frame_add_ref(const SpriteSet& set) {
    // Copying the handle is what adds the reference.
    return set;
}

void frame_release(SpriteSet& set) {
    set.reset();
}

void frame_delete(SpriteSet& set) {
    // The exchange empties the caller's handle but keeps the set alive while the cache removes it.
    if (set) sprite_cache.remove(std::exchange(set, nullptr));
}

bool frame_is_valid(const SpriteSet& set) {
    // Looks at the first frame only. `read_frames` gives the frames of a set the same size, so one
    // speaks for the rest.
    return set && !set->frames.empty() && frame_is_valid(set->frames.front());
}

void frame_check(const SpriteSet& set) {
    if (frame_is_valid(set)) return;
    debug("Invalid sprite: {} (0x{:X})", set ? set->key : "", reinterpret_cast<std::uintptr_t>(set.get()));
}

const SpriteFrame* frame_of(const SpriteSet& set, int index) {
    return set && is_index_of(set->frames, index) ? &set->frames[index] : nullptr;
}

SpritePaletteRef sprite_palette_load(const std::string& path, int number, int default_of_sprite) {
    if (number < 0) return nullptr;
    // The same palette asked for with two values of `default_of_sprite` takes two cache entries.
    const std::string key = fmt::format("{}#{}:{}", path_filename(path), number, default_of_sprite);
    if (SpritePaletteRef cached = palcache_fetch(key)) return cached;

    SpritePaletteRef palette = read_palette(path, number);
    // A failure is not cached, so the next request tries the file again.
    if (palette) palcache_add(key, palette);
    return palette;
}

void sprite_palette_release(SpritePaletteRef& palette) {
    palette.reset();
}

void sprite_palette_free(SpritePaletteRef& palette) {
    // As in `frame_delete`, the caller's handle is empty afterwards, while other holders keep the
    // palette.
    if (palette) palette_cache.remove(std::exchange(palette, nullptr));
}

void draw_sprite(const SpriteFrame* frame, const SpritePaletteRef& palette, int x, int y, Page page,
                 int scale) {
    if (frame == nullptr) return;
    draw_sprite_frame(*frame, palette ? ByteView(*palette) : ByteView(), x, y, scale, Transparency::Masked,
                      page);
}

void draw_sprite(const Sprite& sprite, int frame, int x, int y, Page page, int scale) {
    // An index outside the set becomes a null frame, which the other overload ignores.
    draw_sprite(frame_of(sprite.set, frame), sprite.palette, x, y, page, scale);
}

void engine_caches_create() {
    sprite_cache.create();
    palette_cache.create();
}

void engine_caches_destroy() {
    sprite_cache.destroy();
    palette_cache.destroy();
}

SpriteSet sprcache_fetch(std::string_view key) {
    return sprite_cache.fetch(key);
}

void sprcache_add(const std::string& key, const SpriteSet& set, int first_slot) {
    sprite_cache.add(key, set, first_slot);
}

void sprcache_remove(std::string_view key) {
    sprite_cache.remove(key);
}

SpritePaletteRef palcache_fetch(std::string_view key) {
    return palette_cache.fetch(key);
}

void palcache_add(const std::string& key, const SpritePaletteRef& palette, int first_slot) {
    palette_cache.add(key, palette, first_slot);
}

void sprcache_clear() {
    // The report must come before `clear`, while the slots still tell what they hold. A phantom is
    // tested for first, so it is not also logged as a leak.
    for (const auto& slot : sprite_cache.slots()) {
        if (slot.phantom) {
            debug("warning: phantom cached sprite {}", slot.key);
        } else if (!slot.is_free()) {
            debug("warning: leaked sprite: {} with {} references", slot.key, slot.references());
        }
    }
    sprite_cache.clear();
}

void palcache_clear() {
    palette_cache.clear();
}

void sprcache_dump() {
    debug("==sprcache==");
    int index = 0;
    for (const auto& slot : sprite_cache.slots()) {
        // The index counts free slots too, so it is the slot's real position in the cache.
        debug("{} {} {}", index++, slot.is_free() ? "" : slot.key, describe_cached(slot));
    }
}

int sprite_sets_in_use() {
    // Counts slots, not references: a set with five holders adds one. `frame_load_set` compares
    // the total with `most_sets_in_use`.
    const auto is_held = [](const auto& slot) { return slot.references() > 0; };
    return static_cast<int>(std::ranges::count_if(sprite_cache.slots(), is_held));
}

}  // namespace mirabolt
