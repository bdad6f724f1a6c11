// The About dialog, aboutdialog.
import { Designs } from "./designs.js";
import { SecondaryWindow } from "./SecondaryWindow.js";

export class Taboutdialog extends SecondaryWindow {
    constructor(owner) {
        super(Designs.windows.aboutdialog, owner);
        this.Button1 = this.control("Button1");
        this.Button1.addEventListener("click", () => this.Button1Click());
    }

    Button1Click() {
        this.close();
    }
}
