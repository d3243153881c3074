// "Quit Playing?": the leader walks left to Yes, or right to No.
#include <cstdlib>

#include "gamedata/boxes.h"
#include "gamedata/global_texts.h"
#include "gamedata/widgets.h"
#include "menus/screen_loop.h"
#include "menus/screen_parts.h"
#include "menus/screens.h"
#include "world/controls.h"
#include "world/npcs.h"
#include "world/play_state.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

// In pixels from the middle.
constexpr int stride = 5;
// Use settles the answer once the leader is more than 20 pixels from the middle. At 5 pixels a
// step, four steps give exactly 20 and are not enough, while the fifth gives 25 and is. Without
// Use the walk must pass 50, which takes eleven steps.
constexpr int answer_in_reach = 20;
constexpr int answer_given = 50;

class QuitScreen {
public:
    ScreenStep handle_input() {
        advance_walk_frame(hero_frame[0]);
        if (control_pressed(Control::Menu)) {
            // `quit_prompt` reads the answer from the offset after the loop has ended, so zero
            // here turns a walk to the left back into a no.
            offset_ = 0;  // no, however far the leader has walked
            return ScreenStep::LeaveQuietly;
        }
        // The two tests are independent: with both arrows held the steps cancel out and the leader
        // ends up facing right.
        if (control_down(Control::Left)) walk(Direction::Left, -stride);
        if (control_down(Control::Right)) walk(Direction::Right, stride);

        const int needed = control_pressed(Control::Use) ? answer_in_reach : answer_given;
        return std::abs(offset_) > needed ? ScreenStep::LeaveQuietly : ScreenStep::Stay;
    }

    void draw() const {
        centerbox(160, 95, 200, 42, 15, drawing_page);
        draw_sprite(party_walkabouts[0], walkabout_frame(facing_, hero_frame[0]), 150 + offset_, 90,
                    drawing_page);
        print_centred(global_text(texts::quit_playing), 160, 80);
        // Yes and No light up past the same distance at which Use would settle the answer.
        print_from(global_text(texts::quit_yes), 70, 96, entry_colour(offset_ < -answer_in_reach));
        print_ending_at(global_text(texts::quit_no), 256, 96, entry_colour(offset_ > answer_in_reach));
    }

    // Only the sign counts, so standing in the middle is a no, just like walking right.
    bool answered_yes() const { return offset_ < 0; }

private:
    void walk(Direction direction, int step) {
        facing_ = direction;
        offset_ += step;
    }

    int offset_ = 0;
    Direction facing_ = Direction::Down;
};

}  // namespace

void quit_prompt() {
    QuitScreen screen;
    copy_page_rows(drawing_page, visible_page);
    run_screen_frames(
        {}, [&] { return screen.handle_input(); }, [&] { screen.draw(); });

    quit_flag = screen.answered_yes() ? QuitRequest::Quit : QuitRequest::None;
    if (screen.answered_yes()) fade_out_screen();
    swallow_input();
}

}  // namespace mirabolt
