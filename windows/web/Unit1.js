// The main window, form1: a race, a nickname wish, and Generate.
import { Designs } from "./designs.js";
import { BuiltWindow } from "./DesignMetrics.js";
import { ShowMessage } from "./MessageBox.js";
import { ProgramWindows } from "./ProgramWindows.js";

// The race the radio buttons chose, as the engine's id; null until the user
// picks one, and nothing sets it back.
let SelectedRace = null;

// The race a radio button chooses, as the design gives it.
function raceOf(button) {
    return Designs.windows.form1.controls.find((control) => control.name === button).race;
}

export class Tform1 extends BuiltWindow {
    #names;

    constructor(names) {
        super(document.createElement("section"), Designs.windows.form1);
        this.element.hidden = true;
        this.#names = names;
        for (const name of ["Avtor", "About", "GroupBox1", "human", "nightelfes", "orcs", "undead", "nicc", "gen", "name"])
            this[name] = this.control(name);

        this.human.addEventListener("change", () => this.humanClick());
        this.nightelfes.addEventListener("change", () => this.nightelfesClick());
        this.orcs.addEventListener("change", () => this.orcsClick());
        this.undead.addEventListener("change", () => this.undeadClick());
        this.gen.addEventListener("click", () => this.genClick());
        this.Avtor.addEventListener("click", () => this.AvtorClick());
        this.About.addEventListener("click", () => this.AboutClick());
        // The main window is made once per page: nothing is chosen yet.
        SelectedRace = null;
    }

    humanClick() {
        SelectedRace = raceOf("human");
    }

    nightelfesClick() {
        SelectedRace = raceOf("nightelfes");
    }

    orcsClick() {
        SelectedRace = raceOf("orcs");
    }

    undeadClick() {
        SelectedRace = raceOf("undead");
    }

    genClick() {
        const generated = this.#names.generate(SelectedRace, this.nicc.checked);
        if (generated === null) {
            ShowMessage(Designs.warning);
            return;
        }
        this.name.value = generated;
    }

    AvtorClick() {
        ProgramWindows.Autors.setVisible(true);
        ProgramWindows.form1.setEnabled(false);
    }

    AboutClick() {
        ProgramWindows.aboutdialog.setVisible(true);
        ProgramWindows.form1.setEnabled(false);
    }

    // A disabled window takes no clicks, keys or focus, and looks the same.
    setEnabled(enabled) {
        this.element.inert = !enabled;
    }

    show() {
        this.element.hidden = false;
        this.firstControl?.focus();
    }
}
