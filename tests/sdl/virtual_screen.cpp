/*
 * Runs an Xvfb server for one test and watches the program's window over a separate Xlib
 * connection. The constructor starts the server, learns its display number from a file, puts it
 * into DISPLAY and connects. The program must therefore be started, or the window opened, after
 * that. The other methods look the window up afresh at each call, because it may have been closed
 * or replaced meanwhile. Those that change something directly through Xlib end with XSync, so the
 * server has handled the request when they return.
 */
#include "sdl/virtual_screen.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>

#include "engine/base/file.h"
#include "engine/base/text.h"
#include "sdl/child_process.h"

namespace mirabolt {

struct VirtualScreen::Server {
    // It picks a free display, and with "-terminate" does not outlive a test that crashes.
    ChildProcess process{{"Xvfb", "-displayfd", "1", "-terminate", "-nolisten", "tcp", "-screen", "0",
                          fmt::format("{}x{}x24", width, height)},
                         "display.txt"};
    Display* display = nullptr;

    Window root() const { return DefaultRootWindow(display); }

    // 0 when none shows.
    Window program_window(XWindowAttributes& attributes) const {
        Window ignored = 0;
        Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(display, root(), &ignored, &ignored, &children, &count);
        Window found = 0;
        for (unsigned i = 0; i < count && found == 0; ++i) {
            // A child may have gone since the list was made; its attributes then cannot be read
            // and it is passed over.
            const bool exists = XGetWindowAttributes(display, children[i], &attributes) != 0;
            if (exists && attributes.map_state == IsViewable) found = children[i];
        }
        XFree(children);
        return found;
    }

    Window program_window() const {
        XWindowAttributes attributes{};
        return program_window(attributes);
    }
};

VirtualScreen::VirtualScreen() : server_(std::make_unique<Server>()) {
    std::string number;
    const bool ready = eventually([&] {
        number = as_text(read_file("display.txt").value_or(Bytes()));
        // The newline ends the number. Without waiting for it, a half-written 12 could be read as
        // 1.
        return number.ends_with('\n');
    });
    if (!ready) throw std::runtime_error("Xvfb did not start");
    number.pop_back();
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    // Must come before the other Xlib calls in the process, since a test may look at the window
    // from a second thread.
    XInitThreads();
    server_->display = XOpenDisplay(nullptr);
    if (server_->display == nullptr) throw std::runtime_error("Xvfb does not answer");
    // A window may go or change between two requests; the caller then looks again.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

VirtualScreen::~VirtualScreen() {
    // Closed while the server still runs: Xlib ends the whole process when it finds its connection
    // broken.
    XCloseDisplay(server_->display);
    server_->process.signal(SIGTERM);
    server_->process.exit_code();
    ::unsetenv("DISPLAY");
}

WindowPicture VirtualScreen::picture() const {
    XWindowAttributes place{};
    const Window window = server_->program_window(place);
    if (window == 0) return {};
    XImage* const image =
        XGetImage(server_->display, window, 0, 0, place.width, place.height, AllPlanes, ZPixmap);
    // The window may have vanished since it was found, which gives the same empty picture as no
    // window.
    if (image == nullptr) return {};
    // On this screen of depth 24 a pixel takes 32 bits, so the rows follow one another without
    // padding.
    const auto* const pixels = reinterpret_cast<const std::uint32_t*>(image->data);
    // Copies the pixels, because XDestroyImage frees the image's own.
    WindowPicture picture{place.x, place.y, place.width, place.height,
                          std::vector(pixels, pixels + place.width * place.height)};
    XDestroyImage(image);
    // The top byte carries no colour and would spoil comparisons with 0xRRGGBB values.
    for (std::uint32_t& pixel : picture.pixels) pixel &= 0xFFFFFF;
    return picture;
}

std::string VirtualScreen::title() const {
    XTextProperty name{};
    if (XGetWMName(server_->display, server_->program_window(), &name) == 0) return {};
    std::string text(reinterpret_cast<const char*>(name.value), name.nitems);
    XFree(name.value);
    return text;
}

// Sends the message that a window manager would send for its close button, leaving the program to
// close the window itself.
void VirtualScreen::press_close_button() const {
    Display* const display = server_->display;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = server_->program_window();
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XSync(display, False);
}

void VirtualScreen::destroy_window() const {
    XDestroyWindow(server_->display, server_->program_window());
    XSync(server_->display, False);
}

void VirtualScreen::cover_and_uncover() const {
    Display* const display = server_->display;
    const Window cover = XCreateSimpleWindow(display, server_->root(), 0, 0, width, height, 0, 0, 0x123456);
    XMapRaised(display, cover);
    // The server does not wait for the cover to be drawn. Its removal exposes the window below,
    // which must then be painted again.
    XDestroyWindow(display, cover);
    XSync(display, False);
}

void VirtualScreen::take_focus_away() const {
    // With the focus on no window at all, the server drops key events, so a key's release does not
    // reach the program.
    XSetInputFocus(server_->display, None, RevertToNone, CurrentTime);
    XSync(server_->display, False);
}

void VirtualScreen::input(const std::string& commands) const {
    // The commands are split at spaces, so no single argument can contain one. A timeout or a
    // death by signal gives no exit code, which also differs from 0 and throws.
    if (ChildProcess(split_string("xdotool " + commands, ' ')).exit_code() != 0) {
        throw std::runtime_error("xdotool failed: " + commands);
    }
}

void VirtualScreen::move_mouse(int window_x, int window_y) const {
    // With the window as destination the position counts from its upper left corner.
    XWarpPointer(server_->display, None, server_->program_window(), 0, 0, 0, 0, window_x, window_y);
    XSync(server_->display, False);
}

std::pair<int, int> VirtualScreen::pointer() const {
    Window root = 0;
    Window child = 0;
    int root_x = 0;
    int root_y = 0;
    int x = 0;
    int y = 0;
    unsigned int buttons = 0;
    XQueryPointer(server_->display, server_->program_window(), &root, &child, &root_x, &root_y, &x, &y,
                  &buttons);
    return {x, y};
}

}  // namespace mirabolt
