// The small vocabulary that many records share: directions, stats, elements and references.
//
// An enum in a record holds whatever number the file had, named or not, and a record number may name no
// record, unless the field says otherwise. Every loader copes with any number.
#pragma once

#include <optional>

#include "engine/base/bytes.h"
#include "engine/base/enum_array.h"

namespace mirabolt {

enum class Direction { Up = 0, Right = 1, Down = 2, Left = 3 };
constexpr int direction_count = 4;
inline constexpr std::array all_directions{Direction::Up, Direction::Right, Direction::Down, Direction::Left};

// The direction that many quarter turns clockwise. The result is always one of the four.
constexpr Direction turned(Direction direction, int quarter_turns) {
    return static_cast<Direction>(((to_int(direction) & 3) + (quarter_turns & 3)) & 3);
}

// How scripts name a direction: the sign is dropped, and the rest counts round.
constexpr Direction direction_from_magnitude(int number) {
    return static_cast<Direction>(number % direction_count * sign_of(number));
}

constexpr Direction opposite(Direction direction) {
    return turned(direction, 2);
}

enum class Stat {
    Hp = 0,
    Mp = 1,
    Attack = 2,
    Accuracy = 3,
    Defence = 4,
    Dodge = 5,
    Magic = 6,
    Will = 7,
    Speed = 8,
    Counter = 9,  // has no built-in role
    Focus = 10,
    ExtraHits = 11,
    // The status registers, which only fighters in a battle have.
    Poison = 12,
    Regen = 13,
    Stun = 14,
    Mute = 15,
};
constexpr int stat_count = 12;
constexpr int fighter_stat_count = 16;

inline constexpr std::array all_stats{Stat::Hp,      Stat::Mp,      Stat::Attack, Stat::Accuracy,
                                      Stat::Defence, Stat::Dodge,   Stat::Magic,  Stat::Will,
                                      Stat::Speed,   Stat::Counter, Stat::Focus,  Stat::ExtraHits};

// These two are spent and regained; another stat is normally at its maximum.
constexpr bool is_hp_or_mp(Stat stat) {
    return stat == Stat::Hp || stat == Stat::Mp;
}

using StatBlock = EnumArray<Stat, int, stat_count>;

constexpr int element_count = 8;
constexpr int enemy_type_count = 8;

// How a hero, a piece of equipment or an enemy takes each element, and which enemy types it is of.
struct ElementBits {
    std::uint32_t bits = 0;

    static constexpr ElementBits from_words(int low, int high) {
        return {static_cast<std::uint32_t>((low & 0xFFFF) | (high & 0xFFFF) << 16)};
    }

    constexpr bool is_weak_to(int element) const { return test(element); }
    constexpr bool is_strong_against(int element) const { return test(element_count + element); }
    constexpr bool absorbs(int element) const { return test(2 * element_count + element); }
    constexpr bool is_of_enemy_type(int type) const { return test(3 * element_count + type); }

    constexpr ElementBits& operator|=(ElementBits other) {
        bits |= other.bits;
        return *this;
    }
    bool operator==(const ElementBits&) const = default;

private:
    constexpr bool test(int bit) const { return (bits >> bit & 1) != 0; }
};

// The bytes that a record was loaded from. Its saver starts from them and changes only the fields that
// differ, so whatever the player does not understand survives.
using StoredBytes = Bytes;

// A tag's number, negated to ask that it be off. 0 asks nothing.
using TagCondition = int;

// A tag's number, negated to turn it off. 0 and 1 name no tag.
using TagChange = int;

// The sprite's own default palette, wherever a palette number is stored.
constexpr int default_palette = -1;

// Files store most references plus one, so that 0 can mean none.
constexpr std::optional<int> from_plus_one(int stored) {
    return stored > 0 ? std::optional(stored - 1) : std::nullopt;
}

constexpr int to_plus_one(std::optional<int> number) {
    return number ? saturating_add(*number, 1) : 0;
}

// One word that names either a text box or, negated, a script.
struct BoxOrScript {
    int code = 0;

    constexpr std::optional<int> script() const {
        return code < 0 ? std::optional(saturating_sub(0, code)) : std::nullopt;
    }
    // 0 when it is a script.
    constexpr int text_box() const { return max_int(code, 0); }

    bool operator==(const BoxOrScript&) const = default;
};

struct ItemCount {
    std::optional<int> item;
    int count = 0;

    bool operator==(const ItemCount&) const = default;
};

// An offset within a picture, in pixels.
struct PixelOffset {
    int x = 0;
    int y = 0;

    bool operator==(const PixelOffset&) const = default;
};

}  // namespace mirabolt
