// What the program runs on, where that changes how its windows are made.
#pragma once

namespace Host {

// Whether a window manager draws the windows' frames and may resize them:
// under Wine in its default, managed mode, the host's window manager does;
// on Windows, and under Wine with "Managed" set to "N", Windows or Wine
// itself draws them, and no one resizes a window the program holds.
bool WindowManagerDrawsFrames();

}  // namespace Host
