// Watches a program's top-level window on an X server: when it appears, when it shows its
// content, and closes it the way a window manager's close button does. For whole-program tests
// and the start-up benchmark.
#pragma once

#include <functional>
#include <memory>

// Xlib's own declarations, without its macros (Bool, None, ...) that clash with Qt's headers.
typedef struct _XDisplay Display;

namespace X11WindowWatch {

using WindowId = unsigned long; // an X window id; 0 is none

struct DisplayCloser {
    void operator()(Display *display) const;
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// Calls `ready` every 20 ms until it is true or `timeoutMs` passed; returns its last answer.
bool waitFor(const std::function<bool()> &ready, int timeoutMs);

// The viewable top-level window whose title contains `titlePart`, or 0.
WindowId findViewableTopLevel(Display *display, const char *titlePart);
// True once some pixel of the window has exactly this colour.
bool windowShowsColor(Display *display, WindowId window, int red, int green, int blue);
// True once the window shows more than one colour (it has drawn something).
bool windowIsPainted(Display *display, WindowId window);
// Sends WM_DELETE_WINDOW.
void requestClose(Display *display, WindowId window);

// The display named by DISPLAY, or null.
DisplayPtr openDisplay();

// Re-runs this program under xvfb-run when no display is set; returns only when one is.
void ensureDisplay(int argc, char **argv);

} // namespace X11WindowWatch
