// A slice: one element of the tree of boxes, texts and sprites that scripts put on the screen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "gamedata/boxes.h"
#include "gamedata/sprite_types.h"

namespace mirabolt {

enum class SliceType {
    Root = 0,
    Special = 1,
    Container = 2,
    Rectangle = 3,
    Sprite = 4,
    Text = 5,
    Menu = 6,
    MenuItem = 7,
};

struct RectangleSliceData {
    int fg = 0;                 // the edge
    int bg = 0;                 // the fill
    int border = no_box_style;  // the box style whose border picture is drawn
    bool translucent = false;
    int style = no_box_style;
    bool style_applied = false;  // whether the three above have been taken from the style
};

struct TextSliceData {
    std::string text;
    int colour = 0;      // 0 is the interface's text colour
    int background = 0;  // only behind the plain font
    bool outline = false;
    bool wrap = false;
    int cursor = 0;  // an index into the text
    bool show_cursor = false;
    bool cursor_blink = false;
    int first_line = 0;
    int line_limit = 0;  // 0 shows all
    int line_count = 0;  // after wrapping; kept by the slice
};

struct SpriteSliceData {
    SpriteType type = SpriteType::Hero;
    int picture = 0;
    int palette = default_palette;
    int frame = 0;
    bool flip_horizontal = false;
    bool flip_vertical = false;
    bool loaded = false;  // whether `sprite` matches the fields above
    SpritePair sprite;
};

struct MenuSliceData {
    int selected = 0;
    bool blink = false;
};

struct MenuItemSliceData {
    int ordinal = 0;
    std::string caption;
    bool disabled = false;
};

using SliceData = std::variant<std::monostate, RectangleSliceData, SpriteSliceData, TextSliceData,
                               MenuSliceData, MenuItemSliceData>;

// A point along one axis of a slice. Scripts may store any other number, which layout copes with.
enum class SliceEdge { Start = 0, Centre = 1, End = 2 };

enum class SliceAttachMode { Slice = 0, Screen = 1 };

struct Slice;

// The way to keep hold of a slice: it reads as null once the slice is deleted, alone or with an ancestor.
// A plain `Slice*` is good only until the next deletion.
class SliceRef {
public:
    SliceRef() = default;
    SliceRef(const Slice* slice);

    Slice* get() const { return cell_ ? *cell_ : nullptr; }
    operator Slice*() const { return get(); }
    Slice* operator->() const { return get(); }

private:
    std::shared_ptr<Slice*> cell_;
};

struct Slice {
    explicit Slice(std::uint64_t identity) : id(identity), cell_(std::make_shared<Slice*>(this)) {}
    ~Slice() { *cell_ = nullptr; }
    Slice(const Slice&) = delete;
    Slice& operator=(const Slice&) = delete;

    const std::uint64_t id;  // never used again; names the slice in the log

    // Changed only by the operations of slice_tree.h.
    Slice* parent = nullptr;
    Slice* first_child = nullptr;
    Slice* last_child = nullptr;
    Slice* next_sibling = nullptr;
    Slice* previous_sibling = nullptr;
    int child_count = 0;

    int x = 0;  // of the anchor, from the align point
    int y = 0;
    int screen_x = 0;  // as last drawn or refreshed
    int screen_y = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    int sort_order = 0;
    std::array<int, 3> extra{};  // for scripts
    int script_handle = 0;       // the last that scripts were given for it

    SliceEdge horizontal_align = SliceEdge::Start;  // a point of the attach parent
    SliceEdge vertical_align = SliceEdge::Start;
    SliceEdge horizontal_anchor = SliceEdge::Start;  // the point of this slice that is put there
    SliceEdge vertical_anchor = SliceEdge::Start;
    int top_padding = 0;  // kept free of the children
    int left_padding = 0;
    int right_padding = 0;
    int bottom_padding = 0;
    bool fill = false;  // takes the whole padded area of the attach parent

    SliceAttachMode attach_mode = SliceAttachMode::Slice;
    SliceRef attach_slice;  // positions this slice in place of its parent

    // Always of a kind: set together by the constructors of slice_types.h.
    SliceType type = SliceType::Special;
    SliceData data;

private:
    friend class SliceRef;
    std::shared_ptr<Slice*> cell_;
};

inline SliceRef::SliceRef(const Slice* slice) : cell_(slice != nullptr ? slice->cell_ : nullptr) {}

std::string_view SliceTypeName(SliceType type);
std::string_view SliceTypeNameOf(const Slice& slice);

// Case matters; an unknown name gives Root.
SliceType SliceTypeByName(std::string_view name);

}  // namespace mirabolt
