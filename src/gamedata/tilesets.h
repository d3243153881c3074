// Tilesets with their two animation patterns, shared between the layers of a map; and the minimap.
#pragma once

#include <array>
#include <memory>

#include "engine/graphics/tile_map.h"
#include "gamedata/game_types.h"

namespace mirabolt {

struct MapGeneralData;

// Any other code is skipped.
enum class TileAnimOperation { End = 0, Up = 1, Down = 2, Right = 3, Left = 4, Wait = 5, IfTag = 6 };

struct TileAnimPattern {
    struct Step {
        TileAnimOperation operation = TileAnimOperation::End;
        int argument = 0;

        bool operator==(const Step&) const = default;
    };

    int start_tile = 0;
    TagCondition halt_condition = 0;  // the pattern stands still while it holds
    std::array<Step, 9> steps{};

    bool operator==(const TileAnimPattern&) const = default;
};

constexpr int tile_anim_pattern_count = 2;
using TileAnimPatterns = std::array<TileAnimPattern, tile_anim_pattern_count>;

TileAnimPatterns load_tile_anim(int tileset);
bool save_tile_anim(int tileset, const TileAnimPatterns& patterns);
Bytes tile_anim_record(const TileAnimPatterns& patterns);

struct TileAnimState {
    int offset = 0;  // in tiles
    int step = 0;
    int wait = 0;  // ticks
};

struct TilesetEntry {
    int number = 0;
    SpriteFrame tiles;
    TileAnimPatterns patterns{};
    std::array<TileAnimState, tile_anim_pattern_count> animations{};
};

// Empty for a layer that has no tileset yet.
using TilesetRef = std::shared_ptr<TilesetEntry>;
using LayerTilesets = std::array<TilesetRef, map_layer_count>;

// For `map_draw`.
TilesetView tileset_view(const TilesetRef& tileset);

// Both do nothing when that tileset is there already.
void load_tileset(TilesetRef& tileset, int number);
void share_tileset(LayerTilesets& tilesets, int layer, int number);

enum class TileAnimations { Continue, Restart };
void load_map_tilesets(LayerTilesets& tilesets, const MapGeneralData& map,
                       TileAnimations animations = TileAnimations::Restart);

void release_tileset(TilesetRef& tileset);
void release_all_tilesets(LayerTilesets& tilesets);
void dump_tilesets(const LayerTilesets& tilesets);

// Whether a tag condition holds. It is never asked about condition 0, which does not.
using TagConditionTest = bool (*)(TagCondition condition);

// One tick. A tileset that several layers share moves on once.
void step_tile_anims(LayerTilesets& tilesets, TagConditionTest holds);
void step_tileset_anim(TilesetEntry& tileset, TagConditionTest holds);

struct Minimap {
    SpriteFrame picture;  // without a mask
    int zoom = 1;         // pixels to a tile
};

// The largest zoom, up to full size, at which the map fits the screen.
constexpr int automatic_zoom = -1;

// A map so large that its picture would not fit in memory is drawn at a lower zoom than asked for.
Minimap build_minimap(const TileMapArray& map, const LayerTilesets& tilesets, int zoom = automatic_zoom);

}  // namespace mirabolt
