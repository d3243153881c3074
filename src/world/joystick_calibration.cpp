// The screen that asks for the joystick's centre, its four extremes and its use button.

#include <fmt/core.h>

#include "engine/graphics/display.h"
#include "engine/graphics/text_drawing.h"
#include "engine/input/frame_timer.h"
#include "engine/input/keyboard.h"
#include "gamedata/boxes.h"
#include "gamedata/general.h"
#include "gamedata/widgets.h"
#include "world/joystick.h"

namespace mirabolt {
namespace {

// The order is the order of the screen: complete_step moves on by adding one, and the prompts are
// indexed by it.
enum class Step { Centre, Up, Down, Left, Right, UseButton, Closing };

struct Prompt {
    std::string_view message;
    std::optional<PixelOffset> sign = std::nullopt;  // where "This way!" stands
};

// One entry per Step, in the same order.
constexpr EnumArray<Step, Prompt, 7> prompts{{{
    {"Center Joystick and Press Button"},
    {"Push UP and Press Button", {{160, 45}}},
    {"Push DOWN and Press Button", {{160, 155}}},
    {"Push LEFT and Press Button", {{50, 110}}},
    {"Push RIGHT and Press Button", {{260, 110}}},
    {"Press the USE button"},
    {""},
}}};

// Clicks that end while this countdown runs are ignored, so a press carried over from the previous
// screen does not complete the first step.
constexpr int opening_frames = 10;
constexpr int closing_frames = 4;

// A threshold lies about a third of the way from the extreme back to the centre.
int threshold_between(int pushed, int centre) {
    // With the centre at 0 and the stick pushed to 100, the threshold is 100 - 33 = 67; pushed to
    // -100, it is -67.
    return round_int(pushed + 0.33 * (centre - pushed));
}

void print_plain(std::string_view text, int x, int y, int colour) {
    set_text_colours(colour, 0);
    print_text(text, x, y, drawing_page);
}

void print_line(std::string_view text, int y, int colour) {
    print_plain(text, centered_text_x(text, 160), y, colour);
}

// Walks through the steps, one click each. Every frame calls update and then draw: update reads
// the joystick and may complete the step, and draw shows the state that leaves. Results go
// straight into joystick_settings, while the centre is kept here, as only the thresholds are
// derived from it.
class Calibration {
public:
    // False once it is finished.
    bool update() {
        blink_ = !blink_;
        // The second joystick is read only when the first does not answer.
        if (!joystick_read(joystick_settings.reading, 0)) joystick_read(joystick_settings.reading, 1);
        // Runs in every frame, even during a countdown, so that the press is followed to its end
        // and not mistaken for a new one later.
        const bool clicked = detect_click();
        countdown_ = max_int(countdown_ - 1, 0);

        // The countdown is set to 4 in the frame that enters this step, so the closing screen is
        // drawn four times before the loop ends.
        if (step_ == Step::Closing) return countdown_ > 0;
        if (clicked && countdown_ == 0) complete_step();
        return true;
    }

    void draw() const {
        const JoystickState& reading = joystick_settings.reading;
        centerbox(160, 100, 100, 80, 1, drawing_page);
        centerbox(160, 100, 20, 20, 3, drawing_page);
        // The marker needs a known centre. It moves a tenth of the stick's distance from it: a
        // reading 200 to the right puts it 20 pixels right of the middle, at x 180.
        if (step_ != Step::Centre) {
            centerbox(round_int(0.1 * (reading.x - centre_.x) + 160),
                      round_int(0.1 * (reading.y - centre_.y) + 100), 10, 10, 15, drawing_page);
        }
        const Prompt& prompt = prompts[step_];
        if (prompt.sign) {
            print_text_outlined("This way!", prompt.sign->x - 36, prompt.sign->y - 5,
                                ui_colors[Ui::Description], drawing_page);
        }
        print_plain("Calibrate Joystick", 88, 8, ui_colors[Ui::Text]);
        print_line(prompt.message, 174, blinking(Ui::Selected, blink_));
        print_line(fmt::format("X={} Y={}", reading.x, reading.y), 184, blinking(Ui::Selected, blink_));
    }

private:
    enum class Click { None, Pressed, Released };

    // True in the frame in which a press ends. The button clicked last is the use button.
    bool detect_click() {
        const bool first = joystick_settings.reading.button1;
        const bool either = first || joystick_settings.reading.button2;
        // Released lasts a single frame, so one press completes one step however long it is held.
        if (click_ == Click::Released) {
            click_ = Click::None;
        } else if (click_ == Click::Pressed) {
            if (!either) click_ = Click::Released;
        } else if (either) {
            click_ = Click::Pressed;
            // With both buttons down the first one counts. The other becomes the menu button, so
            // the two roles never share a button.
            joystick_settings.use_button = first ? JoystickButton::First : JoystickButton::Second;
            joystick_settings.menu_button = first ? JoystickButton::Second : JoystickButton::First;
        }
        return click_ == Click::Released;
    }

    void complete_step() {
        const JoystickState& reading = joystick_settings.reading;
        JoystickThresholds& thresholds = joystick_settings.thresholds;
        switch (step_) {
        // Must come before the extremes, which are all measured against this centre.
        case Step::Centre: centre_ = reading; break;
        case Step::Up: thresholds.up = threshold_between(reading.y, centre_.y); break;
        case Step::Down: thresholds.down = threshold_between(reading.y, centre_.y); break;
        case Step::Left: thresholds.left = threshold_between(reading.x, centre_.x); break;
        case Step::Right: thresholds.right = threshold_between(reading.x, centre_.x); break;
        case Step::UseButton: countdown_ = closing_frames; break;
        // Returns before the increment, which would run past the last step and the end of the
        // prompts.
        case Step::Closing: return;
        }
        step_ = static_cast<Step>(to_int(step_) + 1);
    }

    Step step_ = Step::Centre;
    Click click_ = Click::None;
    JoystickState centre_;
    int countdown_ = opening_frames;
    bool blink_ = false;
};

}  // namespace

void calibrate_joystick() {
    Calibration calibration;
    while (true) {
        setwait(tick_ms);
        latch_keys();
        if (key_pressed(Key::Esc)) return;
        if (!calibration.update()) break;
        calibration.draw();
        flip_pages();
        // The page just shown is replaced as a whole, so the next frame has to start from an empty
        // one.
        clear_page_rows(drawing_page);
        dowait();
    }
    save_joystick_settings();
    gen[Gen::JoystickInUse] = 1;
}

}  // namespace mirabolt
