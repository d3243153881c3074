// The input is a slice file. Its tree is loaded, drawn, written out again and deleted.

#include "slices/slice_file.h"

#include "engine/graphics/sprites.h"
#include "engine/video.h"
#include "gamebuilder/game.h"
#include "gamedata/boxes.h"
#include "gamedata/lumps.h"
#include "harness/scratch.h"
#include "harness/target.h"
#include "slices/slice_layout.h"
#include "slices/slice_tree.h"
#include "slices/slice_types.h"

namespace mirabolt::fuzz {
namespace {

// Just the lumps that sprite slices and box borders are drawn from.
void place_pictures(Scratch& scratch) {
    // Being static, the lumps are built on the first run and reused by later ones; each run still
    // places its own copies, since its scratch folder is new.
    static const gamebuilder::Lumps lumps = gamebuilder::Game().lumps();
    for (const char* name : {"game.pal", "game.pt0", "game.pt4", "game.pt7"}) {
        scratch.place(std::string("games/") + name, lumps.at(name));
    }
    // Both globals point into this run's scratch folder, so they must be set again for each input.
    // The base path ends in the stem that the lumps above share, without an extension.
    working_folder = scratch.path("games");
    game_base_path = working_folder + "/game";
}

// The writer has to be closed before the file is read back, as the seeds do straight after this
// returns.
void write_tree(const Slice& root, const std::string& path) {
    SliceFileWrite writer;
    OpenSliceFileWrite(writer, path);
    SliceSaveToFile(writer, root);
    CloseSliceFileWrite(writer);
}

}  // namespace

// Teardown mirrors setup: the caches were created after the video and go before it.
void try_input(ByteView input) {
    Scratch scratch;
    place_pictures(scratch);
    video_init();
    engine_caches_create();

    // The root is owned here, and deleting it must take along whatever children the input gave it.
    Slice* const root = NewSlice();
    SliceFileRead reader;
    OpenSliceFileRead(reader, scratch.place("games/tree.txt", input));
    LoadSlice(reader, *root);
    DrawSlice(root, Page::First);
    write_tree(*root, scratch.path("temp/tree.txt"));
    DeleteSlice(root);

    // The counts below cover more than this tree, so the box borders have to be let go first.
    free_box_borders();
    require(slices_in_use() == 0 && sprite_sets_in_use() == 0, "the tree left something behind");
    engine_caches_destroy();
    video_shutdown();
    scratch.require_no_files_but({"temp/tree.txt"});
}

// Each type of slice, with values that are not the usual ones, so that their keys are written.
std::vector<Bytes> seeds() {
    const Scratch scratch;
    // Takes over the child: it becomes part of the root and is deleted with it. The file is read
    // back before the next call writes to the same name.
    const auto file_of = [&](Slice* child) {
        Slice* const root = NewSliceByType(SliceType::Container);
        root->x = root->y = root->width = root->height = 90;
        root->top_padding = root->left_padding = root->right_padding = root->bottom_padding = 4;
        child->horizontal_align = child->vertical_align = SliceEdge{1};
        child->horizontal_anchor = child->vertical_anchor = SliceEdge{2};
        child->fill = true;
        SetSliceParent(child, root);
        write_tree(*root, "tree.txt");
        DeleteSlice(root);
        return *read_file("tree.txt");
    };
    // The data must be the struct that belongs to the type, because it replaces what the slice was
    // created with.
    const auto of_type = [](SliceType type, SliceData data) {
        Slice* const slice = NewSliceByType(type);
        slice->data = std::move(data);
        return slice;
    };

    // The item is attached before the menu goes into its root, which makes this tree three levels
    // deep.
    Slice* const menu = of_type(SliceType::Menu, MenuSliceData{.selected = 1});
    SetSliceParent(of_type(SliceType::MenuItem, MenuItemSliceData{1, "Go", true}), menu);
    return {
        file_of(menu),
        file_of(of_type(SliceType::Rectangle, RectangleSliceData{1, 2, 3, true, 4})),
        file_of(of_type(SliceType::Text, TextSliceData{"Say \"this\" # twice over", 1, 2, true, true})),
        file_of(of_type(SliceType::Sprite, SpriteSliceData{SpriteType::Walkabout, 1, 0, 3, true, true})),
    };
}

}  // namespace mirabolt::fuzz
