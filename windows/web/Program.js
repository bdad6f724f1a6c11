// Start-up, in the design's order: the random source seeded from the clock,
// the application titled, the main window made, then the About and Authors
// dialogs, hidden, and the main window shown. Nothing is read or kept.
import { Designs } from "./designs.js";
import { NameGenerator } from "./skaldrun.js";
import { ProgramWindows } from "./ProgramWindows.js";
import { Tform1 } from "./Unit1.js";
import { Taboutdialog } from "./Unit2.js";
import { TAutors } from "./Unit3.js";

// engine: where the engine comes from, as NameGenerator.create takes it.
export async function RunProgram(engine = {}) {
    const names = await NameGenerator.create(engine);
    document.title = Designs.applicationTitle;
    ProgramWindows.form1 = new Tform1(names);
    ProgramWindows.aboutdialog = new Taboutdialog(ProgramWindows.form1);
    ProgramWindows.Autors = new TAutors(ProgramWindows.form1);
    ProgramWindows.form1.show();
    // Then the fonts that only the hidden dialogs use, so that the page
    // needs nothing more from the network once it is up; finding them
    // takes longer than building the windows, so it waits its turn.
    setTimeout(() => document.fonts.forEach((font) => font.load().catch(() => {})));
}
