/*
 * Loads an actor's picture and palette, then logs whichever is missing without stopping. The size
 * comes from the sprite type, and the pose returns to 0, so callers set any other pose afterwards.
 */
#include "battle/sprite_loading.h"

#include "engine/base/debug_log.h"

namespace mirabolt {

void load_actor_sprite(Battle& battle, int slot, SpriteType type, int picture, int palette,
                       std::string_view complaint) {
    BattleActor& actor = battle.actors[slot];
    load_sprite_pair(actor.sprite, type, picture, palette);
    actor.take_size_of(type);
    actor.pose = 0;

    if (!frame_is_valid(actor.sprite.set) || !in_range(picture, 0, last_sprite_number(type)))
        debug(complaint);
    if (!actor.sprite.palette) debug("Failed to load palette (#{})", slot);
}

}  // namespace mirabolt
