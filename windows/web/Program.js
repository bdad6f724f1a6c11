// Start-up and shut-down in the design's order, as the desktop's Program
// has them: the main window's names seeded (by the engine, from the
// platform's random numbers), the three windows made and the main window
// shown; the browser runs the messages, and nothing is read or kept. The
// windows are drawn already, from index.html; this gives them their
// behaviour at once, and the engine, which comes in this script, follows: a
// Generate pressed before it is there is answered when it comes.
import { NameGenerator } from "skaldrun";

import { ProgramWindows } from "./ProgramWindows.js";

// What the page shows in place of its windows when the engine fails to load.
function showLoadFailure(error) {
    document.querySelector(".desktop").hidden = true;
    document.querySelector("#load-failure").hidden = false;
    console.warn(error);
}

// engine: where the engine comes from, as NameGenerator.create takes it.
// Resolves once the windows work, or the page has said that they cannot.
export async function RunProgram(engine = {}) {
    const names = NameGenerator.create(engine);
    const windows = new ProgramWindows(names);
    windows.form1.setVisible(true);
    try {
        await names;
    } catch (error) {
        showLoadFailure(error);
        return;
    }
    // Then the fonts that only the hidden dialogs use, so that they draw in
    // them offline too, even where no service worker keeps the site; finding
    // them takes longer than giving the windows their behaviour, so it waits
    // its turn.
    setTimeout(() => document.fonts.forEach((font) => font.load().catch(() => {})));
}
