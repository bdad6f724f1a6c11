/*
 * Marks an X11 window as one to leave off the taskbar by adding an atom to its _NET_WM_STATE
 * property. It reads the states already there first, so that repeated calls add no duplicate.
 * Without an X11 connection, or in a build without SKALDRUN_X11, it does nothing.
 */
#include "Host.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef SKALDRUN_X11
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>
#endif

namespace Host {

#ifdef SKALDRUN_X11

namespace {

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

// Qt never asks for it, and keeps the states it finds on a window it maps.
void KeepOffTaskbar(QWidget& window)
{
    // Qt built for X11 has the interface on every platform, with a
    // connection on X11 alone.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return;
    // Looked up on the first call and kept, since each lookup waits for the server's reply; a
    // failed lookup is kept too, as XCB_ATOM_NONE.
    static const xcb_atom_t state = atomNamed(connection, "_NET_WM_STATE");
    static const xcb_atom_t skipTaskbar = atomNamed(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> states(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 64), nullptr),
        &std::free);
    if (states != nullptr && states->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(states.get()));
        // The length is in bytes and an atom takes four, so a reply of 8 bytes holds two atoms.
        for (int index = 0; index < xcb_get_property_value_length(states.get()) / 4; ++index)
            if (atoms[index] == skipTaskbar)
                return;
    }
    // Appending keeps the states already set, which replacing the property would drop.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
}

#else

void KeepOffTaskbar(QWidget&) { }

#endif

}  // namespace Host
