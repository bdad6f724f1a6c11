// map_watch PROGRAM [ARGS...]: starts PROGRAM on the current X display and
// prints the wall time from the start until its first top-level window is
// mapped, and the peak resident memory it reached by then, as
// "<milliseconds> <kilobytes>". The program is then stopped.
#include <X11/Xlib.h>
#include <chrono>
#include <cstdio>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    // Only the watched program makes windows on this display, so the first
    // top-level map is its main window.
    XEvent event;
    do
        XNextEvent(display, &event);
    while (event.type != MapNotify || event.xmap.event != root || event.xmap.override_redirect);
    const auto mapped = std::chrono::steady_clock::now();

    // Let it finish drawing its first frame before the memory is read.
    usleep(200 * 1000);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    XCloseDisplay(display);

    const double milliseconds = std::chrono::duration<double, std::milli>(mapped - started).count();
    std::printf("%.2f %ld\n", milliseconds, usage.ru_maxrss);
    return 0;
}
