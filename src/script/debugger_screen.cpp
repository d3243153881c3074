// What the debugger shows, and its keys.

#include <utility>

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/graphics/display.h"
#include "engine/graphics/primitives.h"
#include "engine/graphics/text_drawing.h"
#include "engine/graphics/ui_colors.h"
#include "engine/input/keyboard.h"
#include "gamedata/names.h"
#include "gamedata/palettes.h"
#include "script/cache.h"
#include "script/debugger.h"
#include "script/statement_text.h"
#include "script/variables.h"

namespace mirabolt {
namespace {

constexpr int locals_per_row = 3;
constexpr int locals_shown = 12;
constexpr int locals_scroll_step = 4;
// Five rows of four are shown and a scroll moves by three rows, so two rows stay in view for
// orientation.
constexpr int globals_per_row = 4;
constexpr int globals_shown = 20;
constexpr int globals_scroll_step = 12;

// The display is written from the bottom of the page upwards.
class Lines {
public:
    explicit Lines(Page page) : page_(page) {}

    void put(int x, std::string_view text, Ui colour = Ui::Text) const {
        print_text_outlined(text, x, y_, ui_colors[colour], page_);
    }
    void put_variable(int x, const std::string& name, int value) const {
        put(x, name + "=");
        put(x + (size_of(name) + 1) * glyph_size, int_text_plain(value), Ui::Description);
    }
    void move_up() { y_ -= spacing; }
    void add(std::string_view text, Ui colour = Ui::Text) {
        put(0, text, colour);
        move_up();
    }
    // Counts the line at y_ itself, hence the 1. At the start (191 - 7) / 9 + 1 gives 21 lines,
    // the last at y 11.
    int room() const { return (y_ - highest_y) / spacing + 1; }

private:
    static constexpr int spacing = 9;
    static constexpr int highest_y = 7;

    Page page_;
    int y_ = 191;
};

// Two bars of two rows each: script words loaded above, script heap in use below. Each product is
// taken before its division, since in integers the quotient alone would be 0 until the memory is
// full.
void draw_memory_bars(Page page) {
    fill_rect(0, 0, page_width, 4, ui_colors[Ui::Background], page);
    fill_rect(0, 0, script_words_loaded * page_width / max_script_words, 2, ui_colors[Ui::Selected], page);
    fill_rect(0, 2, script_heap_in_use() * page_width / script_heap_size, 2, ui_colors[Ui::SelectedBlink],
              page);
}

// Of a text that is too long the end is shown: that is the statement being stepped.
void draw_statement(Lines& lines) {
    constexpr int line_length = page_width / glyph_size;
    constexpr int most_lines = 6;

    if (!any_script_running()) return lines.add("Advanced debug mode: no scripts", Ui::Description);

    const std::string text = describe_statement(debug_view.selected);
    const int last = (size_of(text) - 1) / line_length;
    for (int line = last; line >= 0 && line > last - most_lines; --line) {
        lines.add(text.substr(line * line_length, line_length), Ui::Description);
    }
}

// The arguments are counted among the variables: 5 variables with 2 arguments read as 3 local
// variables and 2 arguments. An unknown count must be caught before the subtraction.
std::string locals_heading(int vars, int args) {
    if (vars == 0) return "Has no variables";
    if (args == unknown_argument_count) return fmt::format("{} local variables and arguments:", vars);
    return fmt::format("{} local variables and {} arguments:", vars - args, args);
}

void draw_locals(Lines& lines) {
    if (!any_script_running()) return;
    ScriptInstance& instance = script_instances[debug_view.selected];
    // The selected instance need not be the running one, so its script may have been evicted, and
    // the argument count below is read from the script. If it can't be loaded, the pane stays
    // empty.
    if (!ensure_script_loaded(instance, ScriptUse::Inspecting)) return;

    const int args = instance.script->args;
    // Goes backwards so that the bottom row is written first. Column 0 is the last of its row to
    // be drawn, which is why the move up happens there. With 14 variables, scrolled to 4, n runs
    // from 9 to 0, and local 13 stands alone in the bottom row. Without variables the loop does
    // not run.
    for (int n = min_int(instance.vars - debug_view.first_local, locals_shown) - 1; n >= 0; --n) {
        const int local = debug_view.first_local + n;
        const int column = n % locals_per_row;
        lines.put_variable(column * 96, local_var_name(local, args), script_heap[instance.heapbase + local]);
        if (column == 0) lines.move_up();
    }
    lines.add(locals_heading(instance.vars, args));
    lines.add(fmt::format("Return value = {}", instance.ret));
}

void draw_globals(Lines& lines) {
    // Reads globals without a check of its own: it relies on scroll keeping first_global at or
    // below global_count - globals_shown.
    for (int n = globals_shown - 1; n >= 0; --n) {
        const int id = debug_view.first_global + n;
        const int column = n % globals_per_row;
        lines.put_variable(column * 72, int_text_plain(id), globals[id]);
        if (column == 0) lines.move_up();
    }
    lines.add("Global variables:");
}

std::string wait_text(WaitCommand command, int waitarg) {
    switch (command) {
    case WaitCommand::Ticks: return fmt::format("wait({})", waitarg);
    case WaitCommand::All: return "waitforall";
    case WaitCommand::Hero: return fmt::format("waitforhero({})", waitarg);
    case WaitCommand::Npc: return fmt::format("waitfornpc({})", waitarg);
    case WaitCommand::Key: return fmt::format("waitforkey({})", waitarg);
    case WaitCommand::Scancode: return fmt::format("waitscancode({})", waitarg);
    case WaitCommand::Camera: return "waitforcamera";
    case WaitCommand::TextBox: return "waitfortextbox";
    default: return fmt::format("Cmd {} caused wait", to_int(command));
    }
}

// Writes one row without moving up, which is left to the caller. The order of the tests matters: a
// suspended script is shown as such even if it is also waiting.
void draw_instance(const Lines& lines, int index, Ui colour) {
    constexpr int longest_name = 14;

    const ScriptInstance& instance = script_instances[index];
    const bool is_top = index == current_script;
    // For the scripts below the top one, the statement comes from what was kept in the instance.
    const ScriptStatement statement = is_top ? current_statement() : instance.stopped_at;

    lines.put(0, int_text_plain(index), colour);
    lines.put(16, script_display_name(instance.id).substr(0, longest_name), colour);
    lines.put(136, int_text_plain(instance.depth), colour);
    if (instance.suspended) {
        lines.put(184, "Suspended", colour);
    } else if (instance.state == ScriptState::Wait) {
        // For a waiting script the statement's value is read as the command that caused the wait;
        // one that wait_text doesn't know is shown by its number.
        lines.put(184, wait_text(static_cast<WaitCommand>(statement.value), instance.waitarg), colour);
    } else if (instance.state == ScriptState::Next && !is_top) {
        // A script in the state Next that is not on top is held up by a script it called, which is
        // the instance right above it.
        const bool by_id =
            statement.kind == StatementKind::Command && statement.value == run_script_by_id_command;
        lines.put(184, fmt::format("Called #{}{}", index + 1, by_id ? " by ID" : ""), colour);
    } else {
        lines.put(184, int_text_plain(to_int(instance.state)), colour);
        lines.put(232, int_text_plain(to_int(statement.kind)), colour);
        lines.put(280, int_text_plain(statement.value), colour);
    }
}

void draw_instances(Lines& lines, DebugScreen kind) {
    // The heading comes first and so ends up beneath the list, with higher instances further up
    // the page.
    lines.add("# Name           Depth State CmdKn CmdID");
    const int room = lines.room();
    // Keeps the selected instance in view. With room for 20 and current_script at 25, selecting 25
    // starts the list at 6, and selecting 3 starts it at 3. With fewer scripts than room the
    // difference is negative, and the list starts at 0.
    const int first = max_int(min_int(debug_view.selected, current_script - room + 1), 0);
    for (int index = first; index <= current_script && index < first + room; ++index) {
        const bool marked = kind == DebugScreen::Interactive && index == debug_view.selected;
        draw_instance(lines, index, marked ? Ui::Selected : Ui::Text);
        lines.move_up();
    }
}

void draw_display(Page page, DebugScreen kind) {
    Lines lines(page);
    draw_memory_bars(page);
    // The panes take their lines first, and the list of instances gets whatever room they leave.
    if (kind == DebugScreen::Interactive) {
        switch (debug_view.pane) {
        case DebugPane::Statement: draw_statement(lines); break;
        case DebugPane::Locals: draw_locals(lines); break;
        case DebugPane::Globals: draw_globals(lines); break;
        }
    }
    draw_instances(lines, kind);
}

// The outer max_int makes the selection 0 even when current_script is negative, so it can always
// serve as an index. The scroll position is reset because another instance may have fewer
// variables than the old position.
void select_script(int index) {
    debug_view.selected = max_int(min_int(index, current_script), 0);
    debug_view.first_local = 0;
}

void scroll(int direction) {
    if (debug_view.pane == DebugPane::Locals) {
        // Negative for a script with few variables: 5 of them give -6, which is raised to 0 below
        // so that the upper bound never falls under the lower.
        const int furthest = script_instances[debug_view.selected].vars - (locals_shown - 1);
        debug_view.first_local =
            clamp_int(debug_view.first_local + direction * locals_scroll_step, 0, max_int(furthest, 0));
    } else if (debug_view.pane == DebugPane::Globals) {
        debug_view.first_global = clamp_int(debug_view.first_global + direction * globals_scroll_step, 0,
                                            global_count - globals_shown);
    }
}

// Goes round from Globals to Statement. This takes Globals to be the last enumerator, so a pane
// added after it would need the bound changed.
void show_next_pane() {
    debug_view.pane =
        static_cast<DebugPane>(wrap_int(to_int(debug_view.pane), 0, to_int(DebugPane::Globals), 1));
}

// False for the keys that let the scripts go on.
bool handle_viewing_key(Key key) {
    switch (key) {
    case Key::V: show_next_pane(); return true;
    case Key::PageUp: select_script(debug_view.selected + 1); return true;
    case Key::PageDown: select_script(debug_view.selected - 1); return true;
    case Key::Minus:
    case Key::KeypadMinus: scroll(-1); return true;
    case Key::Equals:
    case Key::KeypadPlus: scroll(1); return true;
    default: return false;
    }
}

// Turns the key that ended the viewing into the step that should_stop will test. A key without a
// case gives the default step, which stops at the next event to reach the gate; it watches no
// statements, so shortcuts may be taken again.
ScriptDebugStep step_for_key(Key key) {
    const int depth = script_instances[debug_view.selected].depth;
    const bool at_leaf = any_script_running() && top_script().stopped_at.is_leaf();
    switch (key) {
    // The top instance of this moment is recorded, and any other value of current_script ends the
    // step, whether a script was called or one ended.
    case Key::N:  // to the next script
        return {
            .mode = StepMode::ScriptChanges, .watches_statements = true, .began_in_script = current_script};
    // From depth 5 the limit is 4, so everything at 5 or deeper runs through, as do scripts called
    // on the way. From depth 0 the limit is -1, which this script can't meet, and the step lasts
    // until a lower instance is on top or none is left.
    case Key::U:  // up out of this statement
        return {.mode = StepMode::Execution,
                .watches_statements = true,
                .stop_script = current_script,
                .stop_depth = depth - 1};
    // Without a depth limit, the first event with the selected instance on top will do, wherever
    // in its tree it is.
    case Key::W:  // wait for the selected script's turn
        return {.mode = StepMode::AnyEvent, .watches_statements = true, .stop_script = debug_view.selected};
    case Key::S:  // a single step
        return {.mode = StepMode::Execution, .watches_statements = true, .watches_for_tests = true};
    // From depth 5 the limit stays 5, so that statements within this one are passed over. On a
    // leaf it is 4, so that the leaf's siblings are passed over too and the enclosing statement is
    // next to count.
    case Key::F:  // forward, over whatever lies deeper
        return {.mode = StepMode::Execution,
                .watches_statements = true,
                .watches_for_tests = true,
                .stop_script = current_script,
                .stop_depth = at_leaf ? depth - 1 : depth};
    default: return {};
    }
}

// The drawing page is left as it is, so that each redraw starts from the game's own frame.
void draw_over_last_frame(DebugScreen kind) {
    copy_page_rows(drawing_page, visible_page);
    draw_display(visible_page, kind);
}

void inspect_scripts() {
    // The screen may be faded out, as it is after a battle until the tick's fade-in: the scripts are looked
    // at in the game's colours, and the faded ones come back for the game.
    const Palette game_palette = display_palette;
    set_display_palette(master_palette);
    Key key = Key::None;
    // Viewing keys change only debug_view, so each pass draws the whole display afresh. The first
    // key of another kind ends the loop and is then read as a step.
    do {
        draw_over_last_frame(DebugScreen::Interactive);
        show_page(visible_page);
        key = static_cast<Key>(wait_for_any_input());
    } while (handle_viewing_key(key));
    set_display_palette(game_palette);

    debug_step = step_for_key(key);
    // Closing also drops the step just stored, so it has to come after it. The key press is
    // cleared so that it isn't taken a second time once the game goes on.
    if (key == Key::F10) {
        close_debugger();
        clear_key(Key::F10);
    }
}

}  // namespace

void script_debug_screen(DebugScreen kind) {
    // Each opening starts from the running script, whichever was selected at the last stop.
    select_script(current_script);
    if (kind == DebugScreen::Interactive) {
        inspect_scripts();
    } else if (debugger_mode == DebuggerMode::Interactive) {
        // The tick swaps the pages back and shows this one, and the clean frame waits for the next stop.
        draw_over_last_frame(kind);
        std::swap(drawing_page, visible_page);
    } else {
        // No stop can follow in this mode that would need a clean frame, so the list goes straight
        // onto the page being drawn.
        draw_display(drawing_page, kind);
        debug_step = {};
    }

    // Looking at the scripts below may have evicted the running one.
    if (any_script_running()) ensure_script_loaded(top_script(), ScriptUse::Inspecting);
}

}  // namespace mirabolt
