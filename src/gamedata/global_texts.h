// The words of the built-in screens, which each game may replace: `global_text(texts::done)`.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace mirabolt {

// The index counts records of 11 bytes, and a text takes one byte more than its characters. A
// limit of 20 therefore needs 21 bytes, or two records, and one of 30 needs three. Before raising
// a limit, check that no other text starts in the records it would reach. The fallback is only a
// view, so what it points to must outlive this.
struct GlobalText {
    int index = 0;
    std::string_view fallback;  // for a game whose lump ends before this text
    int max_length = 10;        // a longer one runs on into the records that follow
};

// Record 159 covers bytes 1749 to 1759, so a lump of 1760 bytes reaches the end of it.
constexpr int last_global_text = 159;

// Returns a new string on each call, cut to max_length if the game stored a longer one.
std::string global_text(const GlobalText& text);
// For an index worked out while running; a negative one gives the fallback.
std::string global_text(int index, std::string_view fallback, int max_length);

// The lump is read once. Call this when another game is opened.
void forget_global_texts();

// An index that appears twice has a different fallback on different screens.
namespace texts {

// Heroes
inline constexpr GlobalText hp{0, "HP"};
// Record 1 is also the second entry of stat_names, so a game's own word appears in both places.
inline constexpr GlobalText mp{1, "MP"};
// Shares record 32 with victory_gold: a game that sets it changes both, and only the fallbacks
// differ.
inline constexpr GlobalText money{32, "Money"};
inline constexpr GlobalText experience{33, "Experience"};
inline constexpr GlobalText level{43, "Level"};
inline constexpr GlobalText learned{124, "learned"};

// By stat number.
inline constexpr std::array<GlobalText, 12> stat_names{{
    {0, "Stat"},
    {1, "Stat"},
    {2, "Stat"},
    {3, "Stat"},
    {5, "Stat"},
    {6, "Stat"},
    {29, "Stat"},
    {30, "Stat"},
    {8, "Stat"},
    {7, "Stat"},
    {31, "Stat"},
    {4, "Stat"},
}};

// The entries use consecutive records, so entry 3 reads record 20.
inline constexpr std::array<GlobalText, 8> element_names{{
    {17, "Type1"},
    {18, "Type2"},
    {19, "Type3"},
    {20, "Type4"},
    {21, "Type5"},
    {22, "Type6"},
    {23, "Type7"},
    {24, "Type8"},
}};

// The weapon, then the four pieces of armour.
inline constexpr std::array<GlobalText, 5> equipment_slot_names{{
    {38, "Weapon"},
    {25, "Armor1"},
    {26, "Armor2"},
    {27, "Armor3"},
    {28, "Armor4"},
}};

// Menu entries, also those of a shop
inline constexpr GlobalText items{60, "Items"};
// Records 60 to 69 hold one menu word each. They follow each other without gaps, so none of them
// can have a limit above ten.
inline constexpr GlobalText spells{61, "Spells"};
inline constexpr GlobalText status{62, "Status"};
inline constexpr GlobalText equip{63, "Equip"};
inline constexpr GlobalText order{64, "Order"};
inline constexpr GlobalText team{65, "Team"};
inline constexpr GlobalText save{66, "Save"};
inline constexpr GlobalText quit{67, "Quit"};
inline constexpr GlobalText map{68, "Map"};
inline constexpr GlobalText volume{69, "Volume"};

// Picking, ordering and naming heroes
inline constexpr GlobalText whose_status{104, "Whose Status?", 20};
// Takes records 106 and 107, which is why the next text starts at 108.
inline constexpr GlobalText whose_spells{106, "Whose Spells?", 20};
inline constexpr GlobalText equip_whom{108, "Equip Whom?", 20};
// The same record as equip_whom, so only a game that lacks it sees two wordings.
inline constexpr GlobalText shop_equip_who{108, "Equip Who?", 20};
inline constexpr GlobalText which_hero{135, "Which Hero?", 20};
inline constexpr GlobalText remove_from_team{48, "-REMOVE-"};
inline constexpr GlobalText name_the_hero{137, "Name the Hero", 20};

// The item screen
inline constexpr GlobalText done{35, "DONE"};
inline constexpr GlobalText autosort{36, "AUTOSORT"};
inline constexpr GlobalText trash{37, "TRASH"};
inline constexpr GlobalText discard{41, "Discard"};
inline constexpr GlobalText cannot{42, "Cannot"};

// The equipment screen
inline constexpr GlobalText equip_remove{39, "-REMOVE-", 8};
// Cut to eight characters, although the record has room for ten.
inline constexpr GlobalText equip_exit{40, "-EXIT-", 8};
inline constexpr GlobalText nothing_equipped{110, "Nothing"};

// The spells screen
inline constexpr GlobalText spells_exit{46, "Exit"};
inline constexpr GlobalText cancel_spell{51, "(CANCEL)"};  // in battle too
inline constexpr GlobalText has_no_spells{133, "has no spells", 20};

// The status screen
inline constexpr GlobalText for_next{47, "for next"};
inline constexpr GlobalText weak_to{127, "Weak to"};
inline constexpr GlobalText strong_to{128, "Strong to"};
inline constexpr GlobalText absorbs{129, "Absorbs"};
// The fallback alone has 20 characters. The limit of 30 reaches through record 132, and
// has_no_spells starts at 133.
inline constexpr GlobalText no_elemental_effects{130, "No Elemental Effects", 30};

// Saving, loading and quitting
inline constexpr GlobalText replace_old_data{102, "Replace Old Data?", 20};
// Has the same fallback as quit_yes but a record of its own, so a game can word the two answers
// differently.
inline constexpr GlobalText replace_yes{44, "Yes"};
inline constexpr GlobalText replace_no{45, "No"};
inline constexpr GlobalText cancel_save{59, "CANCEL"};
inline constexpr GlobalText new_game{52, "New Game"};
inline constexpr GlobalText load_exit{53, "Exit"};
inline constexpr GlobalText quit_playing{55, "Quit Playing?", 20};
inline constexpr GlobalText quit_yes{57, "Yes"};
inline constexpr GlobalText quit_no{58, "No"};

// Play time
inline constexpr GlobalText day{154, "day"};
// Singular and plural are separate records, so nothing has to add an ending to the game's own
// word.
inline constexpr GlobalText days{155, "days"};
inline constexpr GlobalText hour{156, "hour"};
inline constexpr GlobalText hours{157, "hours"};
inline constexpr GlobalText minute{158, "minute"};
inline constexpr GlobalText minutes{159, "minutes"};

// The shop front and the inn
inline constexpr GlobalText buy{70, "Buy"};
inline constexpr GlobalText sell{71, "Sell"};
inline constexpr GlobalText inn{72, "Inn"};
inline constexpr GlobalText hire{73, "Hire"};
inline constexpr GlobalText shop_exit{74, "Exit"};
inline constexpr GlobalText inn_pay{49, "Pay"};
inline constexpr GlobalText inn_cancel{50, "Cancel"};
inline constexpr GlobalText the_inn_costs{143, "THE INN COSTS", 20};
inline constexpr GlobalText you_have{145, "You have", 20};

// Buying and hiring
inline constexpr GlobalText buy_trade_for{85, "Trade for", 20};
inline constexpr GlobalText joins_for{87, "Joins for", 20};
// From here to in_stock each text takes two records, so the indexes go up by two: 89, 91, 93, 95,
// 97.
inline constexpr GlobalText cannot_afford{89, "Cannot Afford", 20};
inline constexpr GlobalText cannot_hire{91, "Cannot Hire", 20};
inline constexpr GlobalText purchased{93, "Purchased", 20};
inline constexpr GlobalText joined{95, "Joined!", 20};
inline constexpr GlobalText in_stock{97, "in stock", 20};
inline constexpr GlobalText equips_as{99, "Equip:"};
inline constexpr GlobalText no_room_in_party{100, "No Room in Party", 20};
inline constexpr GlobalText and_a{81, "and a"};
// Comes right after the two records of levels_for, 151 and 152, and far from and_a at 81.
inline constexpr GlobalText and_several{153, "and"};

// Selling
inline constexpr GlobalText cannot_sell{75, "CANNOT SELL", 20};
inline constexpr GlobalText worth{77, "Worth", 20};
// Takes records 79 and 80, right up to and_a at 81. It is separate from buy_trade_for, which has
// the same fallback.
inline constexpr GlobalText sell_trade_for{79, "Trade for", 20};
inline constexpr GlobalText worth_nothing{82, "Worth Nothing", 20};
inline constexpr GlobalText sold{84, "Sold"};

// Battle
inline constexpr GlobalText battle_item{34, "Item"};
inline constexpr GlobalText pause{54, "PAUSE"};
inline constexpr GlobalText cannot_run{147, "CANNOT RUN!", 20};
inline constexpr GlobalText miss{120, "miss", 20};
inline constexpr GlobalText fail{122, "fail", 20};
// Three records, 111 to 113. The limit cannot grow, because cannot_steal starts at 114.
inline constexpr GlobalText has_nothing{111, "Has Nothing", 30};
inline constexpr GlobalText cannot_steal{114, "Cannot Steal", 40};
inline constexpr GlobalText stole{117, "Stole", 40};

// Victory
inline constexpr GlobalText found_gold{125, "Found"};
inline constexpr GlobalText victory_gold{32, "Gold"};
inline constexpr GlobalText gained{126, "Gained"};
// Shares record 33 with experience, so a short word meant for this screen also appears wherever
// that one is used.
inline constexpr GlobalText victory_exp{33, "Exp"};
inline constexpr GlobalText found_a{139, "Found a", 20};
inline constexpr GlobalText found_several{141, "Found", 20};
// Two records, 149 and 150, followed at 151 by the separate wording of levels_for.
inline constexpr GlobalText level_up_for{149, "Level up for", 20};
inline constexpr GlobalText levels_for{151, "levels for", 20};

}  // namespace texts

}  // namespace mirabolt
