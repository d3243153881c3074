/*
 * Looks up the words of the built-in screens in the game's own lump and falls back to the built-in
 * wording. The lump stays in memory under the path of its game, so a changed path or
 * forget_global_texts makes the next lookup read it again. A missing lump is kept as empty, which
 * yields fallbacks throughout.
 */
#include "gamedata/global_texts.h"

#include "engine/base/file.h"
#include "gamedata/lumps.h"

namespace mirabolt {
namespace {

// A length byte and ten characters.
constexpr int text_record_size = 11;

struct LoadedTexts {
    std::string game;
    Bytes lump;
};

// Menus ask for their captions in every frame.
std::optional<LoadedTexts> loaded_texts;

const Bytes& texts_lump() {
    if (!loaded_texts || loaded_texts->game != game_base_path) {
        loaded_texts = {game_base_path, read_file(game_lump_path("stt")).value_or(Bytes{})};
    }
    return loaded_texts->lump;
}

}  // namespace

std::string global_text(int index, std::string_view fallback, int max_length) {
    const Bytes& lump = texts_lump();
    const std::int64_t start = std::int64_t{text_record_size} * index;
    // A stored length of 0 gives an empty text, not the fallback.
    const int length = clamp_int(max_length, 0, byte_at(lump, start));
    if (index < 0 || start + 1 + length > size_of(lump)) return std::string(fallback);
    return std::string(as_text(lump).substr(start + 1, length));
}

std::string global_text(const GlobalText& text) {
    return global_text(text.index, text.fallback, text.max_length);
}

void forget_global_texts() {
    loaded_texts.reset();
}

}  // namespace mirabolt
