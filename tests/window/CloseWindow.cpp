// Asks an X window to close, as a window manager does when its cross is clicked.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  Display* display = argc == 2 ? XOpenDisplay(nullptr) : nullptr;
  if (!display) {
    std::fputs("usage: DISPLAY=... close_window WINDOW_ID\n", stderr);
    return EXIT_FAILURE;
  }
  XEvent event{};
  event.xclient = {.type = ClientMessage,
                   .window = std::strtoul(argv[1], nullptr, 0),
                   .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                   .format = 32};
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  const Status sent = XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XCloseDisplay(display);
  return sent ? EXIT_SUCCESS : EXIT_FAILURE;
}
