/*
 * Turns the written name of a script command into the number that stands for it in a script. The
 * table is the single source: on the first lookup it is copied into a map whose keys have had
 * their spaces removed and their letters made small, and later lookups use that same map. The name
 * asked for goes through the same squeezing, so callers may space and capitalise it as they like.
 * An unknown name ends in an exception rather than a number, because 0 is a real command.
 */
#include <cctype>
#include <stdexcept>

#include "gamebuilder/script.h"

namespace gamebuilder::script {
namespace {

// One row of the table, plain enough to be built at compile time. The rows therefore exist before
// any code runs, and a lookup made while other globals are still being set up finds them complete.
struct CommandName {
    // Written out in each row because the numbers have gaps: 14, 36, 149 and 156 have no row, so a
    // row's place in the table is not its id.
    int id;
    // Spelled for reading, with spaces and capitals that do not count in a lookup. Two names that
    // differ only in those are the same name: "NPC x" and "npcX" both become "npcx".
    const char* name;
};

// Where two ids share a name, the name gives the first.
// clang-format off
constexpr CommandName command_names[] = {
    {0, "noop"}, {1, "wait"}, {2, "waitforall"}, {3, "waitforhero"}, {4, "waitfornpc"}, {5, "suspend NPCs"},
    {6, "suspend player"}, {7, "resume NPCs"}, {8, "resume player"}, {9, "waitforkey"}, {10, "walk hero"},
    {11, "show text box"}, {12, "check tag"}, {13, "set tag"}, {15, "use door"}, {16, "fight formation"},
    {17, "get item"}, {18, "delete item"}, {19, "leader"}, {20, "get money"}, {21, "lose money"},
    {22, "pay money"}, {23, "unequip"}, {24, "force equip"}, {25, "set hero frame"}, {26, "set NPC frame"},
    {27, "suspend overlay"}, {28, "play song"}, {29, "stop song"}, {30, "keyval"},
    {31, "rank in caterpillar"}, {32, "show backdrop"}, {33, "show map"}, {34, "dismount vehicle"},
    {35, "use NPC"}, {37, "use shop"}, {38, "camera follows hero"}, {39, "camera follows NPC"},
    {40, "pan camera"}, {41, "focus camera"}, {42, "waitforcamera"}, {43, "hero x"}, {44, "hero y"},
    {45, "NPC x"}, {46, "NPC y"}, {47, "suspend obstruction"}, {48, "resume obstruction"},
    {49, "suspend hero walls"}, {50, "suspend NPC walls"}, {51, "resume hero walls"}, {52, "walk NPC"},
    {53, "set hero direction"}, {54, "set NPC direction"}, {55, "get default weapon"},
    {56, "set default weapon"}, {57, "suspend caterpillar"}, {58, "resume caterpillar"},
    {59, "waitfortextbox"}, {60, "equip where"}, {61, "teleport to map"}, {62, "suspend random enemies"},
    {63, "resume random enemies"}, {64, "get hero stat"}, {65, "resume overlay"}, {66, "add hero"},
    {67, "delete hero"}, {68, "swap out hero"}, {69, "swap in hero"}, {70, "room in active party"},
    {71, "lock hero"}, {72, "unlock hero"}, {73, "game over"}, {74, "set death script"},
    {75, "fade screen out"}, {76, "fade screen in"}, {77, "show value"}, {78, "alter NPC"},
    {79, "show no value"}, {80, "current map"}, {81, "set hero speed"}, {82, "inventory"},
    {83, "set hero stat"}, {84, "suspend box advance"}, {85, "resume box advance"}, {86, "advance text box"},
    {87, "set hero position"}, {88, "set NPC position"}, {89, "swap by position"}, {90, "find hero"},
    {91, "check equipment"}, {92, "days of play"}, {93, "hours of play"}, {94, "minutes of play"},
    {95, "resume NPC walls"}, {96, "set hero z"}, {97, "read map block"}, {98, "write map block"},
    {99, "read pass block"}, {100, "write pass block"}, {101, "NPC direction"}, {102, "hero direction"},
    {103, "reset palette"}, {104, "tweak palette"}, {105, "read color"}, {106, "write color"},
    {107, "update palette"}, {108, "seed random"}, {109, "greyscale palette"}, {110, "set hero picture"},
    {111, "set hero palette"}, {112, "get hero picture"}, {113, "get hero palette"}, {114, "read global"},
    {115, "write global"}, {116, "hero is walking"}, {117, "NPC is still"}, {118, "suspend caterpillar"},
    {119, "resume caterpillar"}, {120, "NPC reference"}, {121, "NPC at spot"}, {122, "get NPC id"},
    {123, "NPC copy count"}, {124, "change NPC id"}, {125, "create NPC"}, {126, "destroy NPC"},
    {127, "teach spell"}, {128, "forget spell"}, {129, "read spell"}, {130, "write spell"},
    {131, "knows spell"}, {132, "can learn spell"}, {133, "hero by slot"}, {134, "hero by rank"},
    {135, "put hero"}, {136, "put NPC"}, {137, "put camera"}, {138, "hero pixel x"}, {139, "hero pixel y"},
    {140, "NPC pixel x"}, {141, "NPC pixel y"}, {142, "camera pixel x"}, {143, "camera pixel y"},
    {144, "change tileset"}, {145, "pick hero"}, {146, "rename hero by slot"}, {147, "read general"},
    {148, "write general"}, {150, "show status screen"}, {151, "show mini map"}, {152, "show spells menu"},
    {153, "items menu"}, {154, "show equip menu"}, {155, "save menu"}, {157, "show order menu"},
    {158, "show team menu"}, {159, "init mouse"}, {160, "mouse pixel x"}, {161, "mouse pixel y"},
    {162, "mouse button"}, {163, "put mouse"}, {164, "mouse region"}, {165, "NPC at pixel"},
    {166, "save in slot"}, {167, "last save slot"}, {168, "suspend random enemies"},
    {169, "resume random enemies"}, {170, "choose save slot"}, {171, "save slot used"},
    {172, "import globals"}, {173, "export globals"}, {174, "load from slot"}, {175, "delete save"},
    {176, "run script by id"}, {177, "NPC is walking"}, {178, "read map data"}, {179, "write map data"},
    {180, "map width"}, {181, "map height"}, {182, "read NPC"}, {183, "set hero level"},
    {184, "give experience"}, {185, "hero levelled"}, {186, "spells learnt"}, {187, "get music volume"},
    {188, "set music volume"}, {189, "formation song"}, {190, "set formation song"}, {191, "hero frame"},
    {192, "NPC frame"}, {193, "get NPC extra"}, {194, "set NPC extra"}, {195, "load sound"},
    {196, "free sound"}, {197, "play sound"}, {198, "pause sound"}, {199, "stop sound"},
    {200, "current hour"}, {201, "current minute"}, {202, "current second"}, {203, "current song"},
    {204, "get hero name"}, {205, "set hero name"}, {206, "get item name"}, {207, "get map name"},
    {208, "get attack name"}, {209, "get global string"}, {210, "show string"}, {211, "clear string"},
    {212, "append ascii"}, {213, "append number"}, {214, "copy string"}, {215, "concatenate string"},
    {216, "string length"}, {217, "delete char"}, {218, "replace char"}, {219, "ascii from string"},
    {220, "position string"}, {221, "set string bit"}, {222, "get string bit"}, {223, "string color"},
    {224, "string X"}, {225, "string Y"}, {226, "current day"}, {227, "current month"}, {228, "current year"},
    {229, "string compare"}, {230, "read enemy data"}, {231, "write enemy data"}, {232, "trace"},
    {233, "get song name"}, {234, "load menu"}, {235, "key is pressed"}, {236, "sound is playing"},
    {237, "sound slots"}, {238, "search string"}, {239, "trim string"}, {240, "string from textbox"},
    {241, "expand string"}, {242, "joystick button"}, {243, "joystick axis"}, {244, "waitscancode"},
    {245, "save map state"}, {246, "load map state"}, {247, "reset map state"}, {248, "delete map state"},
    {249, "party money"}, {250, "set money"}, {251, "set string from table"},
    {252, "append string from table"}, {253, "set tile animation offset"}, {254, "get tile animation offset"},
    {255, "animation start tile"}, {256, "suspend map music"}, {257, "resume map music"},
    {258, "check hero wall"}, {259, "check NPC wall"}, {260, "set timer"}, {261, "stop timer"},
    {262, "read timer"}, {263, "read palette entry"}, {264, "write palette entry"}, {265, "rgb"},
    {266, "extract color"}, {267, "main menu"}, {268, "load palette"}, {269, "total experience"},
    {270, "experience to level"}, {271, "experience to next level"}, {272, "set experience"},
    {273, "milliseconds"}, {274, "open menu"}, {275, "read menu int"}, {276, "write menu int"},
    {277, "read menu item int"}, {278, "write menu item int"}, {279, "create menu"}, {280, "close menu"},
    {281, "top menu"}, {282, "bring menu forward"}, {283, "add menu item"}, {284, "delete menu item"},
    {285, "get menu item caption"}, {286, "set menu item caption"}, {287, "get level mp"},
    {288, "set level mp"}, {289, "bottom menu"}, {290, "previous menu"}, {291, "next menu"},
    {292, "menu item by slot"}, {293, "previous menu item"}, {294, "next menu item"},
    {295, "selected menu item"}, {296, "select menu item"}, {297, "parent menu"}, {298, "get menu ID"},
    {299, "swap menu items"}, {300, "find menu item caption"}, {301, "find menu ID"}, {302, "menu is open"},
    {303, "menu item slot"}, {304, "outside battle cure"}, {305, "change map tileset"},
    {306, "layer tileset"}, {307, "get formation song"}, {308, "add enemy to formation"},
    {309, "find enemy in formation"}, {310, "delete enemy from formation"}, {311, "formation slot enemy"},
    {312, "formation slot x"}, {313, "formation slot y"}, {314, "set formation background"},
    {315, "get formation background"}, {316, "last formation"}, {317, "random formation"},
    {318, "formation set frequency"}, {319, "formation probability"}, {320, "current textbox"},
    {321, "hero speed"}, {322, "load hero sprite"}, {323, "free sprite"}, {324, "place sprite"},
    {325, "set slice visible"}, {326, "set sprite palette"}, {327, "replace hero sprite"},
    {328, "set sprite frame"}, {329, "load walkabout sprite"}, {330, "replace walkabout sprite"},
    {331, "load weapon sprite"}, {332, "replace weapon sprite"}, {333, "load small enemy sprite"},
    {334, "replace small enemy sprite"}, {335, "load medium enemy sprite"},
    {336, "replace medium enemy sprite"}, {337, "load large enemy sprite"},
    {338, "replace large enemy sprite"}, {339, "load attack sprite"}, {340, "replace attack sprite"},
    {341, "load border sprite"}, {342, "replace border sprite"}, {343, "load portrait sprite"},
    {344, "replace portrait sprite"}, {345, "clone sprite"}, {346, "get sprite frame"},
    {347, "sprite frame count"}, {348, "slice x"}, {349, "slice y"}, {350, "set slice x"},
    {351, "set slice y"}, {352, "slice width"}, {353, "slice height"}, {354, "set horiz align"},
    {355, "set vert align"}, {356, "set horiz anchor"}, {357, "set vert anchor"}, {358, "number from string"},
    {359, "slice is sprite"}, {360, "sprite layer"}, {361, "free slice"}, {362, "first child"},
    {363, "next sibling"}, {364, "create container"}, {365, "set parent"}, {366, "check parentage"},
    {367, "slice screen x"}, {368, "slice screen y"}, {369, "slice is container"}, {370, "create rect"},
    {371, "slice is rect"}, {372, "set slice width"}, {373, "set slice height"}, {374, "get rect style"},
    {375, "set rect style"}, {376, "get rect fgcol"}, {377, "set rect fgcol"}, {378, "get rect bgcol"},
    {379, "set rect bgcol"}, {380, "get rect border"}, {381, "set rect border"}, {382, "get rect trans"},
    {383, "set rect trans"}, {384, "slice collide point"}, {385, "slice collide"}, {386, "slice contains"},
    {387, "clamp slice"}, {388, "horiz flip sprite"}, {389, "vert flip sprite"},
    {390, "sprite is horiz flipped"}, {391, "sprite is vert flipped"}, {392, "set top padding"},
    {393, "get top padding"}, {394, "set left padding"}, {395, "get left padding"},
    {396, "set bottom padding"}, {397, "get bottom padding"}, {398, "set right padding"},
    {399, "get right padding"}, {400, "fill parent"}, {401, "is filling parent"}, {402, "slice to front"},
    {403, "slice to back"}, {404, "last child"}, {405, "y sort children"}, {406, "set sort order"},
    {407, "sort children"}, {408, "previous sibling"}, {409, "get sort order"}, {410, "get slice extra"},
    {411, "set slice extra"}, {412, "get sprite type"}, {413, "get sprite set number"},
    {414, "get sprite palette"}, {415, "pause timers"}, {416, "resume timers"}, {417, "set slice visible"},
    {418, "get slice visible"}, {419, "slice edge x"}, {420, "slice edge y"}, {421, "create text"},
    {422, "set slice text"}, {423, "get text color"}, {424, "set text color"}, {425, "get wrap"},
    {426, "set wrap"}, {427, "slice is text"}, {428, "get text bg"}, {429, "set text bg"},
    {430, "get outline"}, {431, "set outline"}, {432, "use menu item"},
};
// clang-format on

std::string squeezed(std::string_view name) {
    // Built as a new string because the argument is only a view of the caller's text, or of a
    // literal in the table, and must not be changed.
    std::string letters;
    // The unsigned type matters: std::tolower takes an int that must be EOF or fit an unsigned
    // char, and a plain char above 127 may be negative, which is undefined behaviour there.
    for (const unsigned char character : name) {
        // Only the space character is dropped. Tabs, hyphens and underscores stay in the key, so
        // "show_text_box" does not match "show text box", while "ShowTextBox" and "show textbox"
        // both do. A name that is empty or made of spaces gives an empty key, which no row has.
        if (character != ' ') letters += static_cast<char>(std::tolower(character));
    }
    return letters;
}

// Both sides of a lookup must be squeezed alike. If this used the table's names as they stand, a
// row such as "suspend NPCs" could never be found, since the key searched for is "suspendnpcs".
std::map<std::string, int> ids_by_name() {
    std::map<std::string, int> ids;
    // emplace leaves an existing key alone, so the order of the rows decides which id a shared
    // name gives. "suspend caterpillar" stands at 57 and again at 118, and the map keeps 57; "set
    // slice visible" likewise gives 325 and not 417. Assigning through operator[] would keep the
    // last row instead. The later ids cannot be reached by name, so a script that needs one has to
    // give the number itself.
    for (const CommandName& command : command_names) ids.emplace(squeezed(command.name), command.id);
    return ids;
}

}  // namespace

// Safe to call at any time after or during start-up is not needed by callers to arrange: no set-up
// call comes first, since the map is built on demand. The result is one of the ids in the table,
// and 0 means the command "noop", not a failure.
int command_id(std::string_view name) {
    // Built once, when control first gets here, and kept until the program ends. The language lets
    // one thread build it while others wait, and since it is const afterwards, lookups from
    // several threads do not disturb each other. Without static, the whole table would be squeezed
    // again for each command in a script.
    static const std::map<std::string, int> ids = ids_by_name();
    // For "Set Tag" the key is "settag", which gives 13. find is used because the map is const and
    // because a miss must not add an entry.
    const auto found = ids.find(squeezed(name));
    // The message carries the name as the caller wrote it, not the squeezed key, so that it can be
    // searched for in the source of the script. The view is turned into a string first because a
    // literal and a string_view cannot be joined with +. Throwing here stops a misspelt command
    // while the script is being built, before a wrong number can be written.
    if (found == ids.end()) throw std::invalid_argument("no command is called " + std::string(name));
    // The id is returned by value, so nothing the caller holds refers to the map.
    return found->second;
}

}  // namespace gamebuilder::script
