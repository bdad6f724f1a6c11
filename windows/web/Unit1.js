// The main window, form1: a race, a nickname wish, and Generate.
import { NoRaceWarning } from "./designs.js";
import { BuiltWindow } from "./BuiltWindow.js";
import { ShowMessage } from "./MessageBox.js";
import { ProgramWindows } from "./ProgramWindows.js";

// The race the radio buttons chose, as the engine's id; null until the user
// picks one, and nothing sets it back.
let SelectedRace = null;

// What the four race buttons do, each with the race its design row gives.
function chooseRace(race) {
    SelectedRace = race;
}

export class Tform1 extends BuiltWindow {
    // The generator, once the engine is there, and until then its promise.
    #names;
    #coming;
    #announcer;

    // names: a promise of the generator.
    constructor(names) {
        super("form1");
        this.#coming = names;
        // A failure is start-up's to show.
        names.then((generator) => { this.#names = generator; }, () => {});
        this.#announcer = this.element.querySelector(".announcer");
        for (const name of ["Avtor", "About", "GroupBox1", "human", "nightelfes", "orcs", "undead", "nicc", "gen", "name"])
            this[name] = this.control(name);

        this.human.addEventListener("change", () => this.humanClick());
        this.nightelfes.addEventListener("change", () => this.nightelfesClick());
        this.orcs.addEventListener("change", () => this.orcsClick());
        this.undead.addEventListener("change", () => this.undeadClick());
        this.gen.addEventListener("click", () => this.genClick());
        this.Avtor.addEventListener("click", () => this.AvtorClick());
        this.About.addEventListener("click", () => this.AboutClick());
        // The main window is made once per page, and shown before its script
        // runs: a race chosen by then is the one chosen.
        SelectedRace = null;
        this.GroupBox1.querySelector("input:checked")?.dispatchEvent(new Event("change"));
    }

    // Each radio button's value is the race its row of the design gives it.
    humanClick() {
        chooseRace(this.human.value);
    }

    nightelfesClick() {
        chooseRace(this.nightelfes.value);
    }

    orcsClick() {
        chooseRace(this.orcs.value);
    }

    undeadClick() {
        chooseRace(this.undead.value);
    }

    // Before the engine is there, each press is answered when it comes,
    // with the race and the tick as they were at the press.
    genClick() {
        if (this.#names === undefined) {
            const [race, nickname] = [SelectedRace, this.nicc.checked];
            this.#coming.then((names) => this.#showName(names, race, nickname), () => {});
        } else
            this.#showName(this.#names, SelectedRace, this.nicc.checked);
    }

    #showName(names, race, nickname) {
        const generated = names.generate(race, nickname);
        if (generated === null) {
            ShowMessage(NoRaceWarning);
            return;
        }
        this.name.value = generated;
        this.#announcer.textContent = generated;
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

    // The window is on the screen from the start; showing it gives it the
    // keyboard, unless the user has already put the focus somewhere.
    show() {
        if (document.activeElement === document.body)
            this.firstControl?.focus();
    }
}
