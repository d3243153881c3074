/*
 * Loads, saves and orders menus and their items, and lets scripts reach the numbers in them. The
 * `describe` functions tie record words to fields; packing, unpacking and access by number all go
 * through them, so a word moved there moves for files and scripts alike. Items of different menus
 * share one file, where each record names its owner: loading gathers a menu's items by a scan, and
 * saving deals out the free records again. `gen[Gen::LastMenuItem]` has to agree with that file,
 * so both loading and saving set it.
 */
#include "gamedata/menu_records.h"

#include <algorithm>

#include "engine/base/debug_log.h"
#include "engine/base/file.h"
#include "engine/graphics/ui_colors.h"
#include "gamedata/general.h"
#include "gamedata/record_io.h"

namespace mirabolt {
namespace {

constexpr int menu_flags_word = 14;
constexpr int item_flags_word = 28;

// Scripts count an item's words as the lump does, but a menu's from one more.
constexpr int menu_word_of_offset(int offset) {
    // Offset 12 reaches word 11, the box style. Saturating keeps the lowest int a script may pass
    // from wrapping round.
    return saturating_sub(offset, 1);
}

// An item with this sort order or more stays behind the sorted ones.
constexpr int unsorted = 32767;

// Kept apart from the name, which is text, so that access by number can use the same list as the
// record does.
template <class Io>
void describe_menu_numbers(Io& io, MenuDefinition& menu) {
    io.word(11, menu.box_style, 0, box_style_count - 1);
    io.word(12, menu.text_colour);
    io.word(13, menu.max_rows);
    io.flag(menu_flags_word, 0, menu.translucent);
    io.flag(menu_flags_word, 1, menu.no_scroll_bar);
    io.flag(menu_flags_word, 2, menu.allows_gameplay);
    io.flag(menu_flags_word, 3, menu.suspends_player);
    io.flag(menu_flags_word, 4, menu.no_box);
    io.flag(menu_flags_word, 5, menu.cannot_be_cancelled);
    io.flag(menu_flags_word, 6, menu.ignores_input);
    io.flag(menu_flags_word, 7, menu.prevents_main_menu);
    io.flag(menu_flags_word, 8, menu.advances_text_box);
    io.word(15, menu.offset.x);
    io.word(16, menu.offset.y);
    io.word(17, menu.anchor_x, to_int(MenuAlign::Start), to_int(MenuAlign::End));
    io.word(18, menu.anchor_y, to_int(MenuAlign::Start), to_int(MenuAlign::End));
    io.word(19, menu.text_align, to_int(MenuAlign::Start), to_int(MenuAlign::End));
    io.word(20, menu.min_chars);
    io.word(21, menu.max_chars);
    io.word(22, menu.border);
}

void describe(RecordIo& io, MenuDefinition& menu) {
    io.word_string(0, menu.name, longest_menu_name);
    describe_menu_numbers(io, menu);
}

template <class Io>
void describe_item_numbers(Io& io, MenuItemDefinition& item) {
    io.word(22, item.type);
    io.word(23, item.subtype);
    io.word(24, item.conditions[0]);
    io.word(25, item.conditions[1]);
    io.word(26, item.set_tag);
    io.word(27, item.toggle_tag);
    io.flag(item_flags_word, 0, item.hide_if_disabled);
    io.flag(item_flags_word, 1, item.close_when_selected);
    for (int i = 0; i < size_of(item.extra); ++i) io.word(29 + i, item.extra[i]);
}

void describe(RecordIo& io, MenuItemDefinition& item) {
    io.plus_one(0, item.owner);
    io.word_string(1, item.caption, longest_menu_caption);
    io.word(21, item.sort_order);
    describe_item_numbers(io, item);
}

// A lump of equal records, held whole so that it can be replaced in one go.
class RecordFile {
public:
    RecordFile(std::string path, BinsizeId id)
        : path_(std::move(path)), record_size_(record_size(id)), bytes_(read_file(path_).value_or(Bytes{})) {}

    int size_of_record() const { return record_size_; }
    // Rounds to whole records: with records of 100 bytes, 260 bytes count as 3 and 240 as 2. A
    // last record cut short can thus count, so `get` may ask for bytes past the end.
    int count() const {
        return min_int(round_int(static_cast<double>(bytes_.size()) / record_size_), most_records);
    }

    Bytes get(int record) const {
        Bytes bytes(record_size_);
        for (int i = 0; i < record_size_; ++i) bytes[i] = byte_at(bytes_, start_of(record) + i);
        return bytes;
    }

    // Grows the file to the end of this record if needed. Bytes longer than a record would run
    // into the next one.
    void put(int record, ByteView bytes) {
        bytes_.resize(std::max<std::size_t>(bytes_.size(), start_of(record + 1)));
        std::ranges::copy(bytes, bytes_.begin() + start_of(record));
    }

    int first_word(int record) const { return word_at(bytes_, start_of(record)); }
    bool save() const { return replace_file(path_, bytes_); }

private:
    std::int64_t start_of(int record) const { return std::int64_t{record} * record_size_; }

    std::string path_;
    int record_size_;
    Bytes bytes_;
};

// An item record's first word is its owner.
bool is_owned_by(const RecordFile& file, int record, std::optional<int> menu) {
    // Menu 0 is stored as 1, which leaves 0 to mark a free record.
    return file.first_word(record) == to_plus_one(menu);
}

MenuItemDefinition unpack_item(Bytes record) {
    // Has to be read before the record is moved away below. A free record holds 0 here and passes
    // too, so only `owner` tells whether it is in use.
    const bool exists = word_at(record, 0) >= 0;
    MenuItemDefinition item = unpack_record<MenuItemDefinition>(std::move(record), describe);
    item.exists = exists;
    return item;
}

Bytes pack_item(const MenuItemDefinition& item, int size) {
    return pack_record<MenuItemDefinition>(item, describe, item.stored, size);
}

// The record that stores an item slot of the menu: a free one when the slot is empty.
Bytes pack_item_slot(const MenuItemSlots& items, int slot, int menu, int size) {
    if (!items[slot].exists) return Bytes(size);
    MenuItemDefinition item = items[slot];
    // The owner comes from the argument, so a menu can be saved under another number together with
    // its items. The position becomes the sort order: an item in slot 3 is saved with 3, whatever
    // it held before.
    item.owner = menu;
    item.sort_order = slot;
    return pack_item(item, size);
}

}  // namespace

MenuFiles menu_files() {
    return {sized_lump_path(BinsizeId::Menus), sized_lump_path(BinsizeId::MenuItems)};
}

void clear_menu_def(MenuDefinition& menu) {
    // The items are cleared first and moved across, because they keep their handles and disabled
    // flags. The menu's own handle and record fall back to their defaults.
    clear_menu_items(menu.items);
    menu = {.items = std::move(menu.items)};
}

void clear_menu_items(MenuItemSlots& items) {
    for (MenuItemDefinition& item : items) clear_menu_item(item);
}

void clear_menu_item(MenuItemDefinition& item) {
    item = {.handle = item.handle, .disabled = item.disabled};
}

MenuDefinition load_menu_def(int record, bool skip_items) {
    if (!is_record_number(record, Gen::LastMenu)) return {};
    MenuDefinition menu = unpack_record<MenuDefinition>(
        read_record(menu_files().menus, record, record_size(BinsizeId::Menus)), describe);
    menu.record = record;
    if (!skip_items) menu.items = load_menu_items(record);
    return menu;
}

MenuItemSlots load_menu_items(int record) {
    const RecordFile file(menu_files().items, BinsizeId::MenuItems);
    // The file decides: a count that differs is logged and replaced. An empty file makes it -1.
    if (const int last = file.count() - 1; last != gen[Gen::LastMenuItem]) {
        debug("menuitem.bin record count sanity check failed {}->{}", gen[Gen::LastMenuItem], last);
        gen[Gen::LastMenuItem] = last;
    }

    MenuItemSlots items;
    int slot = 0;
    // Takes the first 21 records the menu owns, in file order, and passes over further ones. Sort
    // orders matter only afterwards.
    for (int i = 0; i < file.count() && slot < menu_item_slot_count; ++i) {
        if (is_owned_by(file, i, record)) items[slot++] = unpack_item(file.get(i));
    }
    sort_menu_items(items);
    return items;
}

std::string menu_name(int record) {
    return load_menu_def(record, true).name;
}

bool save_menu_def(const MenuDefinition& menu, int record) {
    if (!in_range(record, 0, most_records - 1)) return false;
    RecordFile file(menu_files().menus, BinsizeId::Menus);
    file.put(record, pack_record<MenuDefinition>(menu, describe, menu.stored, file.size_of_record()));
    // Items are written only once the menu is in place, so false can also mean that the menu was
    // replaced and its items were not.
    return file.save() && save_menu_items(menu.items, record);
}

bool save_menu_items(const MenuItemSlots& items, int record) {
    RecordFile file(menu_files().items, BinsizeId::MenuItems);
    // Records that the count has lost track of may be another menu's: they are not appended over.
    int count = max_int(record_count(Gen::LastMenuItem), file.count());

    int slot = 0;
    for (int i = 0; i < count; ++i) {
        // Blanking the menu's old record first makes the next test find it free, so that it can be
        // used again at once.
        if (is_owned_by(file, i, record)) file.put(i, Bytes(file.size_of_record()));
        // Slots are dealt out in order, and an empty one leaves its record blank. If records 4 and
        // 7 are the only free ones, slot 0 takes 4, slot 1 takes 7, and the loop below appends
        // those of slots 2 to 20 that hold an item.
        if (is_owned_by(file, i, std::nullopt) && slot < menu_item_slot_count) {
            file.put(i, pack_item_slot(items, slot++, record, file.size_of_record()));
        }
    }
    for (; slot < menu_item_slot_count; ++slot) {
        if (items[slot].exists) file.put(count++, pack_item_slot(items, slot, record, file.size_of_record()));
    }

    if (!file.save()) return false;
    // Set only after the file is replaced, so a failed save leaves the old count standing.
    gen[Gen::LastMenuItem] = count - 1;
    return true;
}

MenuItemDefinition read_menu_item_record(File& file, int record) {
    Bytes bytes(record_size(BinsizeId::MenuItems));
    if (file.seek(std::int64_t{record} * size_of(bytes))) file.read(bytes);
    return unpack_item(std::move(bytes));
}

bool write_menu_item_record(File& file, const MenuItemDefinition& item, int record) {
    const int size = record_size(BinsizeId::MenuItems);
    // Unlike `save_menu_items`, this keeps the item's own owner and sort order and leaves
    // `gen[Gen::LastMenuItem]` alone.
    return file.seek(std::int64_t{record} * size) && file.write(pack_item(item, size));
}

// A selection sort that swaps whole items, so a reference to a slot may mean another item
// afterwards. Hidden and empty slots share the highest rank. Equal ranks can change places: A, B
// and C with 5, 5 and 1 become C, B, A.
void sort_menu_items(MenuItemSlots& items) {
    const auto rank = [](const MenuItemDefinition& item) {
        return item.is_shown() ? min_int(item.sort_order, unsorted) : unsorted;
    };
    for (auto slot = items.begin(); slot != items.end(); ++slot) {
        const auto first = std::ranges::min_element(slot, items.end(), {}, rank);
        if (first != slot) std::swap(*slot, *first);
    }
}

// Expects blank slots, since captions and sort orders are left as they are. With every sort order
// at 0 and nothing hidden, sorting keeps the order written here.
void fill_default_menu(MenuDefinition& menu) {
    using enum SpecialScreen;
    int slot = 0;
    for (const SpecialScreen screen :
         {Items, Spells, Status, Equip, TeamOrOrder, MapIfAllowed, SaveIfAllowed, Quit, Volume}) {
        MenuItemDefinition& item = menu.items[slot++];
        item.exists = true;
        item.type = MenuItemType::SpecialScreen;
        item.subtype = to_int(screen);
        item.hide_if_disabled = screen == MapIfAllowed || screen == SaveIfAllowed;
    }
    menu.translucent = true;
    menu.min_chars = 14;
}

// The bits are numbered as in `describe_menu_numbers`: a translucent menu without a box has bits 0
// and 4, which makes 17.
int menu_flags_to_bits(const MenuDefinition& menu) {
    return read_by_number(menu, describe_menu_numbers, menu_flags_word).value_or(0);
}

void menu_bits_to_flags(MenuDefinition& menu, int bits) {
    write_by_number(menu, describe_menu_numbers, menu_flags_word, bits);
}

int item_flags_to_bits(const MenuItemDefinition& item) {
    return read_by_number(item, describe_item_numbers, item_flags_word).value_or(0);
}

void item_bits_to_flags(MenuItemDefinition& item, int bits) {
    write_by_number(item, describe_item_numbers, item_flags_word, bits);
}

// Offsets 12 to 23 are valid and stand for words 11 to 22.
int read_menu_int(const MenuDefinition& menu, int offset) {
    const std::optional<int> value = read_by_number(menu, describe_menu_numbers, menu_word_of_offset(offset));
    if (!value) report_invalid_offset("read_menu_int", offset);
    return value.value_or(0);
}

void write_menu_int(MenuDefinition& menu, int offset, int value) {
    if (!write_by_number(menu, describe_menu_numbers, menu_word_of_offset(offset), value)) {
        report_invalid_offset("write_menu_int", offset);
    }
}

// Item offsets are not shifted: 22 is the type, and 29 to 31 are the extra numbers. Owner, caption
// and sort order cannot be reached.
int read_menu_item_int(const MenuItemDefinition& item, int offset) {
    const std::optional<int> value = read_by_number(item, describe_item_numbers, offset);
    if (!value) report_invalid_offset("read_menu_item_int", offset);
    return value.value_or(0);
}

void write_menu_item_int(MenuItemDefinition& item, int offset, int value) {
    if (!write_by_number(item, describe_item_numbers, offset, value)) {
        report_invalid_offset("write_menu_item_int", offset);
    }
}

}  // namespace mirabolt
