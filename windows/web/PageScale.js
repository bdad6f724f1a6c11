// One scale for the whole page, chosen from the screen's size: the design's
// pixels where the main window fits, as much as fits both ways where it does
// not, and no less than fits the smallest screen the page is made for, past
// which the page scrolls rather than shrink its text further. The page's
// styles say the same where CSS can divide lengths; the script, where it cannot.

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

// growth: how much larger than designed the browser draws the designs' text
// (textGrowth). Text the browser enlarges is drawn at its size, which no
// scale may shrink, so the windows then grow with it and are not scaled,
// and the page scrolls if it must.
export function pageScale(main, screenWidth, screenHeight, growth = 1) {
    if (growth > 1)
        return 1;
    const { width, height } = room(main);
    return Math.max(smallestScale(main), Math.min(screenWidth / width, (screenHeight - LinksLine) / height, 1));
}

// A browser set to a minimum font size draws smaller text at that size: the
// most that it enlarges any of these character heights, as the page
// stands, unscaled.
export function textGrowth(heights) {
    const probe = document.createElement("span");
    probe.hidden = true;
    document.body.append(probe);
    const growth = Math.max(1, ...heights.map((height) => {
        probe.style.fontSize = `${height}px`;
        return parseFloat(getComputedStyle(probe).fontSize) / height;
    }));
    probe.remove();
    return growth;
}
