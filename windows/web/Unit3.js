// The Authors dialog, Autors.
import { SecondaryWindow } from "./SecondaryWindow.js";

export class TAutors extends SecondaryWindow {
    constructor(owner) {
        super("Autors", owner);
        this.BitBtn1 = this.control("BitBtn1");
        this.BitBtn1.addEventListener("click", () => this.BitBtn1Click());
    }

    BitBtn1Click() {
        this.behaviour.close();
    }
}
