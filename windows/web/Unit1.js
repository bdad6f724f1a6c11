// The main window, form1: a race, a nickname wish, and Generate; its
// handlers are the designs', each one call into its behaviour.
import { Form1Behaviour } from "./Behaviour.js";
import { TForm } from "./Form.js";

export class Tform1 extends TForm {
    #announcer;

    // names: a promise of the generator its names come from.
    constructor(names) {
        super("form1");
        this.behaviour = new Form1Behaviour(this, names);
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
        // The window is drawn before its script runs: a race chosen by then
        // is the one chosen.
        this.GroupBox1.querySelector("input:checked")?.dispatchEvent(new Event("change"));
    }

    humanClick() {
        this.behaviour.humanClick();
    }

    nightelfesClick() {
        this.behaviour.nightelfesClick();
    }

    orcsClick() {
        this.behaviour.orcsClick();
    }

    undeadClick() {
        this.behaviour.undeadClick();
    }

    genClick() {
        this.behaviour.genClick();
    }

    AvtorClick() {
        this.behaviour.AvtorClick();
    }

    AboutClick() {
        this.behaviour.AboutClick();
    }

    // What the field receives is read out, without a move of the focus.
    setText(control, text) {
        super.setText(control, text);
        if (control === "name")
            this.#announcer.textContent = text;
    }
}
