// The About dialog, aboutdialog.
import { SecondaryWindow } from "./SecondaryWindow.js";

export class Taboutdialog extends SecondaryWindow {
    constructor(owner) {
        super("aboutdialog", owner);
        this.Button1 = this.control("Button1");
        this.Button1.addEventListener("click", () => this.Button1Click());
    }

    Button1Click() {
        this.behaviour.close();
    }
}
