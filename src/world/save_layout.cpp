/*
 * Turns a `SavedGame` into the words of a save slot and back. The `describe` functions go through
 * the game in the same way for both: each places the cursor of `SlotIo` at a section and exchanges
 * values one after another, so the order of calls inside a section is the format itself. Writing
 * also puts the stored values back into the game, which is why it works on a copy. The globals are
 * handled apart, by position, so that one can be read or changed in a slot without decoding the
 * rest.
 */
#include "world/save_layout.h"

#include <span>

#include "engine/base/text.h"
#include "gamedata/text_utilities.h"

namespace mirabolt {
namespace {

// A slot is two records. The format grew by appending, so one thing may lie in several sections. Words that
// no section reaches are 0.
constexpr int second_record = save_slot_words / 2;

// Where each section starts, in words from the start of the slot. Several end just where the next
// begins and cannot grow in place: the stats of 41 heroes take 2 x 14 words each, 1148 in all, and
// 3305 + 1148 is the 4453 of the battle menus.
enum class Section {
    Header = 0,
    Camera = 7,
    Gold = 9,
    Gen = 34,
    Npcs = 535,
    Tags = 2636,
    Heroes = 2763,
    Stats = 3305,
    BattleMenus = 4453,
    Spells = 4699,
    LevelMp = 8799,
    Experience = 9127,
    Names = 11259,
    InventoryForm = 11956,
    OldInventory = 11959,
    OldCaptions = 12195,
    Equipment = 14595,
    Inventory = 14800,
    Stock = second_record,
    Locks = second_record + 5000,
    Followers = second_record + 5004,
    GlobalsLow = second_record + 5013,
    Vehicle = second_record + 6038,
    Looks = second_record + 6060,
    HeroBits = second_record + 6307,
    GlobalsHigh = second_record + 6513,
    MoreGlobals = second_record + 7538,
    MoreInventory = second_record + 13680,
};

constexpr int section_present = 4444;
constexpr int saved_tag_words = 127;
constexpr int first_global_count = 1025;
constexpr int gold_text_words = 25;
constexpr int experience_text_words = 26;
constexpr int name_words = 17;

enum class InventoryForm { Old = 0, Pairs = 1 };
constexpr int old_inventory_slots = 198;
constexpr int old_caption_words = 12;
constexpr int first_inventory_slots = 100;

// Has to stay below `-spell_list_count`, or it would be taken for a spell list.
constexpr int items_menu_code = -10;

// Moves values between a record and the words of a slot, whichever way it was made for. A value that is
// stored in another form is encoded, moved and decoded, so that one line serves both ways.
class SlotIo {
public:
    enum class Way { Read, Write };

    SlotIo(WordSpan words, Way way) : words_(words), way_(way) {}

    bool reading() const { return way_ == Way::Read; }
    // Only moves the cursor; nothing is written.
    void save_section_marker(Section section) { position_ = to_int(section); }
    void skip_word() { ++position_; }

    // Gives the next word; when writing, `value` becomes that word first.
    int exchange(int value) {
        int& word = words_[position_++];
        if (!reading()) word = to_word(value);
        // The stored word comes back both ways, so after a write the game holds what `to_word`
        // made of the value, not what it held before.
        return word;
    }

    template <class Value>
    void word(Value& value) {
        value = static_cast<Value>(exchange(static_cast<int>(value)));
    }

    void word(std::optional<int>& reference) { reference = from_plus_one(exchange(to_plus_one(reference))); }

    void words(auto& values) {
        for (auto& value : values) word(value);
    }

    // One character to a word; words that are no character are passed over.
    void text(std::string& text, int length) {
        // Gathered apart, as the old text is still being read while the words go by. A 0 does not
        // end the text: 65, 0, 66 gives AB.
        std::string moved;
        for (int i = 0; i < length; ++i) {
            const int code = exchange(byte_at(as_bytes(text), i));
            if (in_range(code, 1, 255)) moved += static_cast<char>(code);
        }
        text = moved;
    }

    // For numbers that outgrow a word.
    void number_as_text(int& number, int length) {
        // 70000 does not fit into 16 bits, but as characters it takes one word a digit. When
        // reading, these digits are replaced by the stored ones.
        std::string digits = int_text_spaced(number);
        text(digits, length);
        number = text_to_int(digits, 0);
    }

    template <std::size_t Size>
    void bits(std::bitset<Size>& bits, int word_count) {
        // The first bit goes lowest: with 16 bits to a word, bit 17 of the set is bit 1 of the
        // second word. The set must have room for all the bits of `word_count` words.
        for (int first = 0; first < word_count * bits_per_word; first += bits_per_word) {
            int packed = 0;
            for (int bit = 0; bit < bits_per_word; ++bit) packed |= bits[first + bit] << bit;
            packed = exchange(packed);
            for (int bit = 0; bit < bits_per_word; ++bit) bits[first + bit] = (packed >> bit & 1) != 0;
        }
    }

    // The word that opens a section which older saves lack.
    bool marker(bool& present) { return present = exchange(section_present) == section_present; }

private:
    WordSpan words_;
    Way way_;
    int position_ = 0;
};

// The sign tells attacks from the rest: attack 4 is 5, spell list 2 is -3, and 0 is left for an
// empty entry.
int battle_menu_code(BattleMenuEntry entry) {
    switch (entry.kind) {
    case BattleMenuEntry::Kind::Attack: return entry.number + 1;
    case BattleMenuEntry::Kind::SpellList: return -1 - entry.number;
    case BattleMenuEntry::Kind::Items: return items_menu_code;
    case BattleMenuEntry::Kind::Empty: break;
    }
    return 0;
}

// A code that fits no kind becomes an empty entry, so a loaded menu names only valid spell lists.
BattleMenuEntry battle_menu_entry(int code) {
    if (code > 0) return {BattleMenuEntry::Kind::Attack, code - 1};
    if (in_range(code, -spell_list_count, -1)) return {BattleMenuEntry::Kind::SpellList, -1 - code};
    if (code == items_menu_code) return {BattleMenuEntry::Kind::Items};
    return {};
}

void describe_place(SlotIo& io, SavedPlace& place) {
    io.word(place.x);
    io.word(place.y);
    io.word(place.direction);
}

void describe_npcs(SlotIo& io, NPCInstances& npcs) {
    // One field for all the instances, then the next field: every x comes before the first y.
    const auto block = [&](auto field) {
        for (NPCInstance& npc : npcs) io.word(npc.*field);
    };
    io.save_section_marker(Section::Npcs);
    block(&NPCInstance::x);
    block(&NPCInstance::y);
    block(&NPCInstance::id);
    block(&NPCInstance::direction);
    block(&NPCInstance::frame);
    block(&NPCInstance::walk_x);
    block(&NPCInstance::walk_y);
}

void describe_world(SlotIo& io, SavedGame& game) {
    io.save_section_marker(Section::Header);
    io.word(game.version);
    io.word(game.map);
    describe_place(io, game.walkers[0]);
    io.word(game.battle_countdown);
    io.save_section_marker(Section::Camera);
    io.word(game.camera_x);
    io.word(game.camera_y);
    io.save_section_marker(Section::Gold);
    io.number_as_text(game.gold, gold_text_words);
    io.save_section_marker(Section::Gen);
    io.words(game.gen);
    describe_npcs(io, game.npcs);
    io.save_section_marker(Section::Tags);
    io.bits(game.tags, saved_tag_words);

    io.save_section_marker(Section::Stock);
    for (ShopStock& shop : game.shop_stock) {
        for (StockCounter& counter : shop) io.word(counter.stored);
    }
    io.save_section_marker(Section::Followers);
    for (SavedPlace& follower : std::span(game.walkers).subspan(1)) describe_place(io, follower);
    io.save_section_marker(Section::Vehicle);
    auto vehicle_words = vehicle_state_words(game.veh);
    io.words(vehicle_words);
    game.veh = vehicle_state_from_words(vehicle_words);
}

void describe_stats(SlotIo& io, HeroStats& stats) {
    for (StatRow row : {StatRow::Current, StatRow::Maximum}) {
        // Stops short of the last two entries of each row, the battle and walkabout looks, which
        // have a section of their own.
        for (int entry = 0; entry < HeroStats::script_entry_count; ++entry) io.word(stats.entry(row, entry));
    }
}

void describe_looks(SlotIo& io, HeroStats& stats) {
    io.word(stats.battle_picture);
    io.word(stats.battle_palette);
    io.word(stats.default_weapon);
    io.word(stats.walkabout_picture);
    io.word(stats.walkabout_palette);
    // Makes six words for each hero: with the marker, 1 + 41 x 6 = 247 words lead from the start
    // of the looks at 6060 to the hero bits at 6307.
    io.skip_word();
}

void describe_locks(SlotIo& io, std::span<PartySlot> party) {
    constexpr int lock_words = 4;
    std::bitset<lock_words * bits_per_word> locks;
    for (int slot = 0; slot < party_slot_count; ++slot) locks[slot] = party[slot].hmask;
    io.save_section_marker(Section::Locks);
    io.bits(locks, lock_words);
    for (int slot = 0; slot < party_slot_count; ++slot) party[slot].hmask = locks[slot];
}

// Each section holds one thing for all the slots in turn.
void describe_party(SlotIo& io, SavedGame& game) {
    const auto section = [&](Section start, auto describe_hero) {
        io.save_section_marker(start);
        for (PartySlot& hero : game.heroes) describe_hero(hero);
    };
    section(Section::Heroes, [&](PartySlot& hero) { io.word(hero.id); });
    section(Section::Stats, [&](PartySlot& hero) { describe_stats(io, hero.stats); });
    section(Section::BattleMenus, [&](PartySlot& hero) {
        for (BattleMenuEntry& entry : hero.bmenu)
            entry = battle_menu_entry(io.exchange(battle_menu_code(entry)));
    });
    section(Section::Spells, [&](PartySlot& hero) {
        for (KnownSpells& list : hero.spell) {
            io.words(list);
            // Each list takes one word more than it has spells; without the skip, the lists after
            // it would shift.
            io.skip_word();
        }
    });
    section(Section::LevelMp, [&](PartySlot& hero) { io.words(hero.lmp); });
    section(Section::Experience, [&](PartySlot& hero) {
        io.number_as_text(hero.exlev.gained, experience_text_words);
        io.number_as_text(hero.exlev.needed, experience_text_words);
    });
    section(Section::Names, [&](PartySlot& hero) { io.text(hero.name, name_words); });
    section(Section::Equipment, [&](PartySlot& hero) { io.words(hero.eqstuff); });
    describe_locks(io, game.heroes);

    io.save_section_marker(Section::Looks);
    // Without the marker the flag becomes false and the looks keep their defaults, so the flag
    // shows whether they came from the save.
    if (io.marker(game.has_hero_looks)) {
        for (PartySlot& hero : game.heroes) describe_looks(io, hero.stats);
    }
    io.save_section_marker(Section::HeroBits);
    if (io.marker(game.has_hero_bits)) {
        for (PartySlot& hero : game.heroes) io.words(hero.hbits);
    }
}

int times_256(int value) {
    return value << 8;
}

// The old form packs the count and the item + 1 into a byte each. It is still written, for older players.
void inventory_to_save_old(SlotIo& io, std::span<const InventorySlot> stacks) {
    io.save_section_marker(Section::OldInventory);
    for (const InventorySlot& stack : stacks) {
        // 3 of item 4 is 3 x 256 + 5 = 773. Items from 255 up do not fit the byte and keep only
        // their low bits here; the pairs hold the whole number.
        io.exchange(stack.used ? times_256(stack.count) | ((stack.item + 1) & 0xFF) : 0);
    }
    io.save_section_marker(Section::OldCaptions);
    for (const InventorySlot& stack : stacks) {
        // A copy, since `text` changes what it is given. An unused stack goes out with the default
        // caption, whatever it still holds.
        std::string caption = stack.used ? stack.caption : InventorySlot{}.caption;
        io.text(caption, old_caption_words);
    }
}

void inventory_from_save_old(SlotIo& io, std::span<InventorySlot> stacks) {
    io.save_section_marker(Section::OldInventory);
    for (InventorySlot& stack : stacks) {
        int packed = 0;
        io.word(packed);
        // 773 has 5 in its low byte, so it is item 4, with a count of 3. A low byte of 0 gives -1,
        // an unused stack. The captions are not read back.
        const int item = (packed & 0xFF) - 1;
        stack = {.used = item >= 0, .item = item, .count = packed / 256};
    }
}

void inventory_to_save(SlotIo& io, std::span<const InventorySlot> stacks) {
    for (const InventorySlot& stack : stacks) {
        io.exchange(stack.used ? stack.item : -1);
        io.exchange(stack.used ? stack.count : 0);
    }
}

void inventory_from_save(SlotIo& io, std::span<InventorySlot> stacks) {
    for (InventorySlot& stack : stacks) {
        io.word(stack.item);
        io.word(stack.count);
        // The count alone decides whether a stack is used, so a negative one is raised to 0 first.
        stack.count = max_int(stack.count, 0);
        stack.used = stack.count > 0;
    }
}

void describe_inventory(SlotIo& io, std::span<InventorySlot> stacks) {
    // When writing, this stays as it is and both forms go out. When reading, the stored word
    // decides: 0, which is what an unwritten word holds, means the old form, and an unknown value
    // loads no stacks at all.
    InventoryForm form = InventoryForm::Pairs;
    io.save_section_marker(Section::InventoryForm);
    io.word(form);

    if (!io.reading()) inventory_to_save_old(io, stacks.first(old_inventory_slots));
    if (form == InventoryForm::Old) inventory_from_save_old(io, stacks.first(old_inventory_slots));
    if (form != InventoryForm::Pairs) return;

    const auto pairs = [&](Section start, std::span<InventorySlot> part) {
        io.save_section_marker(start);
        io.reading() ? inventory_from_save(io, part) : inventory_to_save(io, part);
    };
    pairs(Section::Inventory, stacks.first(first_inventory_slots));
    pairs(Section::MoreInventory, stacks.subspan(first_inventory_slots));
}

// Which words hold the two halves of a global.
struct GlobalPlace {
    int low;
    int high;
};

// Global 5 has its halves 5 words into `GlobalsLow` and `GlobalsHigh`. From 1025 on the halves lie
// side by side, so 1026 is at 2 and 3 words into `MoreGlobals`.
GlobalPlace place_of_global(int global) {
    if (global < first_global_count) {
        return {to_int(Section::GlobalsLow) + global, to_int(Section::GlobalsHigh) + global};
    }
    const int low = to_int(Section::MoreGlobals) + 2 * (global - first_global_count);
    return {low, low + 1};
}

void describe(SlotIo io, SavedGame& game) {
    describe_world(io, game);
    describe_party(io, game);
    describe_inventory(io, game.inventory);
}

}  // namespace

Words saved_game_words(SavedGame game) {
    Words words(save_slot_words);
    describe({words, SlotIo::Way::Write}, game);
    for (int global = 0; global < global_count; ++global)
        put_saved_global(words, global, game.globals[global]);
    return words;
}

SavedGame saved_game_from_words(Words words) {
    SavedGame game;
    describe({words, SlotIo::Way::Read}, game);
    for (int global = 0; global < global_count; ++global) game.globals[global] = saved_global(words, global);
    return game;
}

int saved_global(WordView words, int global) {
    const GlobalPlace place = place_of_global(global);
    return join_words(words[place.low], words[place.high]);
}

void put_saved_global(WordSpan words, int global, int value) {
    const GlobalPlace place = place_of_global(global);
    words[place.low] = to_word(value);
    // The shift keeps the sign: with 16-bit words, 70000 is split into 4464 and 1, and -1 has -1
    // as its high half.
    words[place.high] = value >> bits_per_word;
}

}  // namespace mirabolt
