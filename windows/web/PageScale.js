// One scale for the whole page, chosen from the screen's size: the design's
// pixels where the main window fits, as much as fits both ways where it does
// not, and no less than fits the smallest screen the page is made for, past
// which the page scrolls rather than shrink its text further. The style sheet
// says the same where CSS can divide lengths; the script, where it cannot.

// Room left around the main window, in design pixels.
export const Margin = 8;
// The line of links beneath that room, in CSS pixels: it keeps its size
// whatever the window's scale, so the window has the rest of the height.
export const LinksLine = 24;
// The smallest screen, in CSS pixels each way, that the main window fits whole.
export const SmallestScreen = 280;

// The main window's outer size with the room around it.
function room(main) {
    return { width: main.width + 2 * Margin, height: main.height + 2 * Margin };
}

export function smallestScale(main) {
    const { width, height } = room(main);
    return Math.min(SmallestScreen / width, (SmallestScreen - LinksLine) / height);
}

export function pageScale(main, screenWidth, screenHeight) {
    const { width, height } = room(main);
    return Math.max(smallestScale(main), Math.min(screenWidth / width, (screenHeight - LinksLine) / height, 1));
}
