// The program's three windows, made in the design's order: form1, the main
// window, then aboutdialog and Autors, hidden, each owned by form1 and
// handed to it. Start-up makes them once; the windows find each other only
// through these hand-overs.
import { Tform1 } from "./Unit1.js";
import { Taboutdialog } from "./Unit2.js";
import { TAutors } from "./Unit3.js";

export class ProgramWindows {
    // The main window draws its names from names, a promise of the generator.
    constructor(names) {
        this.form1 = new Tform1(names);
        this.aboutdialog = new Taboutdialog(this.form1);
        this.Autors = new TAutors(this.form1);
        this.form1.behaviour.setDialogs(this.aboutdialog.behaviour, this.Autors.behaviour);
    }
}
