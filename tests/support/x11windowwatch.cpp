/*
 * Talks to the X server directly through Xlib to find another program's window, sample its pixels
 * and ask it to close. A caller first makes sure there is a display, opens it, then wraps the
 * window checks in waitFor(), since each check looks once and does not wait. The Display
 * connection is the only thing the calls share; DisplayPtr owns it and closes it.
 */
#include <X11/Xlib.h>

#include "x11windowwatch.h"

#include <X11/Xutil.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace X11WindowWatch {

void DisplayCloser::operator()(Display *display) const
{
    XCloseDisplay(display);
}

bool waitFor(const std::function<bool()> &ready, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition is tested before the deadline, so it runs at least once even with a timeout of
    // 0. A false answer can come a little late, by one sleep plus the time `ready` takes.
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

WindowId findViewableTopLevel(Display *display, const char *titlePart)
{
    Window root = DefaultRootWindow(display);
    Window parent = 0;
    Window *children = nullptr;
    unsigned count = 0;
    Window found = None;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return None;
    // Only direct children of the root are looked at, and the first match ends the loop. The title
    // is compared by case-sensitive substring.
    for (unsigned i = 0; i < count && found == None; ++i) {
        char *name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            XWindowAttributes attributes;
            if (std::string(name).find(titlePart) != std::string::npos
                && XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
                found = children[i];
            XFree(name);
        }
    }
    if (children)
        XFree(children);
    return found;
}

namespace {

// Calls `visit` with every fourth pixel of every fourth row until it returns true.
bool anyPixel(Display *display, WindowId window, const std::function<bool(unsigned long)> &visit)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.width <= 0 || attributes.height <= 0)
        return false;
    XImage *image =
        XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return false;
    bool hit = false;
    // Sampling one pixel in sixteen keeps polling cheap, but a detail narrower than four pixels
    // can fall between the samples.
    for (int y = 0; y < attributes.height && !hit; y += 4)
        for (int x = 0; x < attributes.width && !hit; x += 4)
            hit = visit(XGetPixel(image, x, y));
    XDestroyImage(image);
    return hit;
}

} // namespace

bool windowShowsColor(Display *display, WindowId window, int red, int green, int blue)
{
    // Packs the colour as 0xRRGGBB, e.g. 255, 128, 0 becomes 0xff8000. This matches visuals that
    // keep red in the third byte; the mask below drops any byte above it.
    const unsigned long wanted = (unsigned long)(red << 16 | green << 8 | blue);
    return anyPixel(display, window, [wanted](unsigned long pixel) { return (pixel & 0xffffff) == wanted; });
}

bool windowIsPainted(Display *display, WindowId window)
{
    // The first sample becomes the reference and any later one that differs ends the scan, so a
    // window filled with a single colour counts as unpainted.
    bool first = true;
    unsigned long seen = 0;
    return anyPixel(display, window, [&](unsigned long pixel) {
        if (first) {
            first = false;
            seen = pixel;
            return false;
        }
        return pixel != seen;
    });
}

void requestClose(Display *display, WindowId window)
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(display, window, False, NoEventMask, &event);
    // Xlib buffers requests; without the flush the message could stay unsent while the caller
    // waits for the program to end.
    XFlush(display);
}

DisplayPtr openDisplay()
{
    return DisplayPtr(XOpenDisplay(nullptr));
}

void ensureDisplay(int argc, char **argv)
{
    const char *display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as unset. xvfb-run sets the variable, so the re-run program returns
    // here instead of starting itself again.
    if (display && *display)
        return;
    std::vector<char *> args = {const_cast<char *>("xvfb-run"), const_cast<char *>("-a"), const_cast<char *>("-s"),
                                const_cast<char *>("-screen 0 1280x800x24")};
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    // execvp needs a null pointer to end the list.
    args.push_back(nullptr);
    ::execvp("xvfb-run", args.data());
    // Reached only when execvp failed, since on success it replaces this process.
    std::perror("xvfb-run");
    std::exit(1);
}

} // namespace X11WindowWatch
