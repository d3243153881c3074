// The prompt in which the player types a hero's name.
#include <string>
#include <utility>

#include "engine/input/typing.h"
#include "gamedata/boxes.h"
#include "gamedata/global_texts.h"
#include "gamedata/widgets.h"
#include "menus/screen_loop.h"
#include "menus/screen_parts.h"
#include "menus/screens.h"
#include "world/controls.h"
#include "world/songs.h"

namespace mirabolt {
namespace {

// While it lives the joystick counts as on, so that typing Ctrl+J does not start its calibration.
class JoystickSwitchedOn {
public:
    // Swaps in 1 and remembers the old setting in one step, and the destructor puts it back.
    JoystickSwitchedOn() : before_(std::exchange(gen[Gen::JoystickInUse], 1)) {}
    ~JoystickSwitchedOn() { gen[Gen::JoystickInUse] = before_; }
    // A copy would restore the setting a second time when it ended.
    JoystickSwitchedOn(const JoystickSwitchedOn&) = delete;
    JoystickSwitchedOn& operator=(const JoystickSwitchedOn&) = delete;

private:
    int before_;
};

int name_length_limit(int hero) {
    const int limit = load_hero_def(hero).name_length_limit;
    // A limit of 0 in the definition means the hero has none of its own, so the general one
    // applies.
    return limit != 0 ? limit : longest_hero_name;
}

// Types directly into the hero's name, so every key takes effect at once and confirming has
// nothing left to store. Menu brings back the old name but keeps the prompt open. The hero must be
// present, because the constructor dereferences its id.
class NamingScreen {
public:
    explicit NamingScreen(PartySlot& hero)
        : name_(hero.name), old_name_(hero.name), limit_(name_length_limit(*hero.id)) {}

    ScreenStep handle_input() {
        // Space is one of the use keys, but here it types.
        if (control_pressed(Control::Use) && !key_down(Key::Space)) return ScreenStep::LeaveQuietly;
        if (control_pressed(Control::Menu)) name_ = old_name_;
        type_into_string(name_, limit_);
        return ScreenStep::Stay;
    }

    void draw() const {
        centerbox(160, 100, 168, 32, 1, drawing_page);
        print_centred(global_text(texts::name_the_hero), 160, 90);
        // An old name may exceed the limit, and the bar still covers it: a limit of 8 and a name
        // of 12 give 12 blanks.
        const std::string bar(max_int(limit_, size_of(old_name_)), ' ');
        print_plain(bar, centered_text_x(bar, 161), 101, ui_colors[Ui::Highlight], ui_colors[Ui::Highlight]);
        print_centred(name_, 160, 100, ui_colors[Ui::Entry]);
    }

private:
    std::string& name_;
    std::string old_name_;
    int limit_;
};

}  // namespace

void rename_hero_prompt(int slot) {
    if (!heroes[slot].occupied()) return;
    NamingScreen screen(heroes[slot]);
    // Lives until the function returns, and so covers the whole loop.
    const JoystickSwitchedOn joystick;

    show_drawing_page_on_both();
    // Remembered so that a prompt opened on a faded-out screen can fade in to be seen and fade out
    // again afterwards, leaving the screen as it was found.
    const bool was_faded_out = !screen_faded_in;
    if (was_faded_out) fade_in_screen();
    run_screen_frames(
        {}, [&] { return screen.handle_input(); }, [&] { screen.draw(); });
    menu_sound(Gen::AcceptSound);
    if (was_faded_out) fade_out_screen();
}

}  // namespace mirabolt
