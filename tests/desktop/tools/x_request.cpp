// SPDX-License-Identifier: MIT
// Asks for a window's size the ways another client or a pager does:
//   x_request maximize WINDOW          _NET_WM_STATE add both maximized states
//   x_request fullscreen WINDOW        _NET_WM_STATE add fullscreen
//   x_request moveresize WINDOW W H    _NET_MOVERESIZE_WINDOW to W x H
//   x_request resize WINDOW W H        XResizeWindow straight from this client
// Exits 0 once the request has reached the X server, 2 on bad arguments.
//   x_request owner SELECTION          prints the selection's owner, 0 for none
// (a window manager owns WM_S0 once it manages the screen).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

static int Usage(void)
{
    std::fputs(
        "usage: x_request maximize|fullscreen WINDOW | moveresize|resize WINDOW W H | owner SELECTION\n", stderr);
    return 2;
}

static void SendToRoot(Display* display, Window window, const char* type, long l0, long l1, long l2, long l3, long l4)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, type, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = l0;
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    event.xclient.data.l[3] = l3;
    event.xclient.data.l[4] = l4;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    if (!std::strcmp(argv[1], "owner")) {
        if (argc != 3)
            return Usage();
        Display* display = XOpenDisplay(nullptr);
        if (!display) {
            std::fputs("x_request: no display\n", stderr);
            return 1;
        }
        std::printf(
            "0x%lx\n", static_cast<unsigned long>(XGetSelectionOwner(display, XInternAtom(display, argv[2], False))));
        XCloseDisplay(display);
        return 0;
    }
    char* end = nullptr;
    const Window window = static_cast<Window>(std::strtoul(argv[2], &end, 0));
    if (!end || *end || !window)
        return Usage();
    const bool sized = !std::strcmp(argv[1], "moveresize") || !std::strcmp(argv[1], "resize");
    if ((sized && argc != 5) || (!sized && argc != 3))
        return Usage();
    const int width = sized ? std::atoi(argv[3]) : 0, height = sized ? std::atoi(argv[4]) : 0;
    if (sized && (width <= 0 || height <= 0))
        return Usage();

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("x_request: no display\n", stderr);
        return 1;
    }
    const long add = 1, fromApplication = 1;
    if (!std::strcmp(argv[1], "maximize")) {
        SendToRoot(display, window, "_NET_WM_STATE", add,
            static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False)),
            static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False)), fromApplication, 0);
    } else if (!std::strcmp(argv[1], "fullscreen")) {
        SendToRoot(display, window, "_NET_WM_STATE", add,
            static_cast<long>(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)), 0, fromApplication, 0);
    } else if (!std::strcmp(argv[1], "moveresize")) {
        // Gravity left as the window's; width and height given, from an application.
        const long flags = (1L << 10) | (1L << 11) | (1L << 12);
        SendToRoot(display, window, "_NET_MOVERESIZE_WINDOW", flags, 0, 0, width, height);
    } else if (!std::strcmp(argv[1], "resize")) {
        XResizeWindow(display, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    } else {
        XCloseDisplay(display);
        return Usage();
    }
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
