// An X server of the test's own, with no window manager, seen and worked from outside the program.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mirabolt {

struct WindowPicture {
    int left = 0;  // on the screen
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB

    std::uint32_t at(int x, int y) const { return pixels.at(y * width + x); }
};

// While it lives, DISPLAY names it.
class VirtualScreen {
public:
    static constexpr int width = 1280;
    static constexpr int height = 720;

    VirtualScreen();
    ~VirtualScreen();

    // All of these concern the program's window. The picture and the title are empty when there is none.
    WindowPicture picture() const;
    std::string title() const;
    void press_close_button() const;
    // As a rogue client may: the program learns of it only from the errors of its next calls.
    void destroy_window() const;
    void cover_and_uncover() const;
    void take_focus_away() const;

    // Real key and mouse events, as xdotool's commands. Returns when the server has them.
    void input(const std::string& commands) const;
    void move_mouse(int window_x, int window_y) const;
    // Where the server has the pointer, in the window's pixels.
    std::pair<int, int> pointer() const;

private:
    struct Server;  // keeps Xlib's macros away from the tests
    std::unique_ptr<Server> server_;
};

}  // namespace mirabolt
