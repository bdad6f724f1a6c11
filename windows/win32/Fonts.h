// The fonts of the window designs as GDI fonts: each created once for each
// density it is shown at, shared by every window and control that uses it,
// and freed when the program ends.
#pragma once

#include <windows.h>

#include "WindowDesigns.h"

HFONT FontFor(const Design::Font& font, UINT dpi);
void FreeFonts();
