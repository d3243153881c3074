// Plays the sample game through the whole program by its keys alone, steering by what it finds. Whatever it
// cannot do in good time throws.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamebuilder/basics.h"
#include "support/playthrough.h"

namespace mirabolt {

class Pilot {
public:
    using Place = gamebuilder::Point;

    struct Frame {
        std::optional<Key> key;   // down while it was played
        std::size_t picture = 0;  // a hash of its pixels and colours

        bool operator==(const Frame&) const = default;
    };

    // Starts the program, and runs it to the end of its first frame.
    explicit Pilot(const std::vector<std::string>& arguments);

    void play_frame(std::optional<Key> key = std::nullopt);
    void wait(int frames);
    // One frame down and one up.
    void press(Key key, int times = 1);
    void press(std::initializer_list<Key> keys);
    void wait_until(std::string_view what, const std::function<bool()>& condition);

    // Reads text boxes, taking the first of any choices, and fights battles, until the condition holds.
    void play_until(std::string_view what, const std::function<bool()>& condition);
    void play_until_free();
    void read_until(std::string_view words);
    // To the end of the box on the screen, which may open a shop.
    void dismiss_box();

    // By the shortest way, on foot or afloat. Ends early if a door or a scene takes over on the last step.
    void go_to(Place place);
    // Goes next to the place, faces it and presses the use key.
    void use(Place place);
    void choose_from_menu(std::string_view caption);

    // Presses the window's close button, and gives the exit code.
    int close_window();

    // Called once in each battle, when the first hero's menu has opened.
    std::function<void()> on_battle;
    int battles_won = 0;
    std::vector<Frame> film;

private:
    void fight();
    void approach(Place place, int distance);

    std::optional<int> exit_code_;
    Playthrough play_;
};

}  // namespace mirabolt
