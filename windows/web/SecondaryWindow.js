// About and Authors: windows of the page's own that are not modal in the
// platform's sense; their owner is disabled while one is shown instead.
import { BuiltWindow } from "./BuiltWindow.js";

export class SecondaryWindow extends BuiltWindow {
    #owner;

    constructor(name, owner) {
        super(name);
        this.#owner = owner;
        this.closeBox.addEventListener("click", () => this.close());
    }

    setVisible(visible) {
        if (visible) {
            this.element.show();
            this.placeOnScreen(true);
            this.firstControl?.focus();
        } else {
            this.element.close();
            this.placeOnScreen(false);
        }
    }

    // Every way of closing comes here, so that the owner is enabled before
    // the focus goes back to it.
    close() {
        this.FormClose();
        this.setVisible(false);
    }

    FormClose() {
        this.#owner.setEnabled(true);
    }
}
