// The design's simple message box: modal to the main window, captioned with
// the application's title, no icon and one "OK" button, centred on the
// screen and wide enough for its caption.
#pragma once

// Returns when the user has dismissed the box.
void ShowMessage(const wchar_t* text);
