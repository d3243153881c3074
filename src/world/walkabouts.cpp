/*
 * Loads the walkabout sprites of heroes and NPCs and draws them. Sprites are kept by place in the
 * party line and by NPC definition, so one picture serves all NPCs of a definition. Drawing turns
 * a map pixel into a screen point, skips whoever is out of sight and lifts the sprite by its
 * height. A hero whose sprite is missing ends in a fatal error, so the sprites must be loaded
 * before `cathero` runs.
 */
#include "world/walkabouts.h"

#include <utility>

#include "engine/base/ending.h"
#include "engine/base/text.h"
#include "engine/graphics/primitives.h"
#include "engine/graphics/ui_colors.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "gamedata/sprite_types.h"
#include "world/camera.h"
#include "world/npcs.h"
#include "world/party.h"
#include "world/vehicles.h"

namespace mirabolt {
namespace {

void draw_walkabout(const Sprite& sprite, int frame, MapPoint at, int height) {
    draw_sprite(sprite, frame, at.x, saturating_sub(at.y, height), drawing_page);
}

// False when the hero is in sight but has no sprite. A place that nobody is in needs none.
bool draw_hero(int hero) {
    const int entry = trail_entry_of(hero);
    const std::optional<MapPoint> at = walkabout_drawn_at(trail_position(entry));
    if (!at) return true;
    const Sprite& sprite = party_walkabouts[hero];
    draw_walkabout(sprite, walkabout_frame(trail_dir[entry], hero_frame[hero]), *at, trail_z[entry]);
    // A missing sprite is reported only when a party member holds this place.
    return sprite.set != nullptr || !party_slot_of_rank(hero);
}

void draw_whole_party() {
    const int count = count_party_heroes(active_slots);
    const auto y_of = [](int hero) { return trail_y[trail_entry_of(hero)]; };

    // Top to bottom. Which of two level heroes is in front depends on exactly these swaps.
    std::array<int, walking_hero_count> order{0, 1, 2, 3};
    for (int place = 0; place < count; ++place) {
        for (int later = place + 1; later < count; ++later) {
            // With y values 40, 40 and 20 for heroes 0, 1 and 2, swapping 0 and 2 gives the order
            // 2, 1, 0, so hero 0 ends up in front of hero 1. A stable sort would put hero 1 in
            // front.
            if (y_of(order[later]) < y_of(order[place])) std::swap(order[place], order[later]);
        }
        const int hero = order[place];
        if (!draw_hero(hero)) show_fatal_error("cathero: hero sprite " + int_text_plain(hero) + " missing!");
    }
}

void draw_shadow(MapPoint at) {
    // The two overlapping bars cover 10 by 5 pixels with the corners cut off.
    fill_rect(at.x + 6, at.y + 13, 8, 5, ui_colors[Ui::Shadow], drawing_page);
    fill_rect(at.x + 5, at.y + 14, 10, 3, ui_colors[Ui::Shadow], drawing_page);
}

}  // namespace

void reload_party_walkabouts() {
    for (int hero = 0; hero < walking_hero_count; ++hero) {
        // A place without a hero gets an empty sprite, which replaces that of a hero who left.
        Sprite sprite;
        if (const std::optional<int> slot = party_slot_of_rank(hero)) {
            const HeroStats& stats = heroes[*slot].stats;
            sprite = load_sprite(SpriteType::Walkabout, stats.walkabout_picture, stats.walkabout_palette);
        }
        party_walkabouts[hero] = std::move(sprite);
    }
}

void reload_npc_sprite(int definition) {
    const NPCDefinition& npc = npc_defs[definition];
    npc_sprites[definition] = load_sprite(SpriteType::Walkabout, npc.picture, npc.palette);
}

void load_npc_sprites() {
    reload_party_walkabouts();
    for (int definition = 0; definition < npc_definition_count; ++definition) reload_npc_sprite(definition);
}

void release_walkabouts() {
    party_walkabouts = {};
    npc_sprites = {};
}

std::optional<MapPoint> walkabout_drawn_at(MapPoint pixel) {
    return walkabout_screen_pos({pixel.x, saturating_add(pixel.y, gmap[Gmap::WalkaboutOffsetY])});
}

void cathero() {
    const bool leader_only_aboard = veh.riding && veh.flags.has(VehicleFlag::ShowsLeader);
    // At least the leader stays visible while the party gets on or off; aboard, one of the two
    // flags is needed.
    if (party_is_aboard() && !leader_only_aboard && !veh.flags.has(VehicleFlag::ShowsParty)) return;

    if (has_option(GameOption::ShowWholeParty) && !leader_only_aboard) {
        draw_whole_party();
    } else if (!draw_hero(0)) {
        show_fatal_error("cathero: hero sprite missing!");
    }
}

void draw_npc_walkabouts() {
    for (int instance = 0; instance < npc_instance_count; ++instance) {
        const NPCInstance& npc = npcl[instance];
        if (!npc.is_visible()) continue;
        const std::optional<MapPoint> at = walkabout_drawn_at({npc.x, npc.y});
        if (!at) continue;

        const int height = is_ridden_vehicle(instance) ? trail_z[0] : 0;
        // The shadow stays at ground level and is drawn first, so the lifted sprite covers it
        // where they meet.
        if (height != 0 && !veh.flags.has(VehicleFlag::NoShadow)) draw_shadow(*at);
        draw_walkabout(npc_sprites[npc.definition()], walkabout_frame(npc.direction, npc.frame), *at, height);
    }
}

}  // namespace mirabolt
