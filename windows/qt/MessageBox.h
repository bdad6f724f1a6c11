// The design's simple message box: modal, centred on the screen, captioned
// with the application's title, no icon and one "OK" button, and, as on
// Windows, wide enough to show its whole caption.
#pragma once

class QString;

// Returns when the user has dismissed the box.
void ShowMessage(const QString& text);
