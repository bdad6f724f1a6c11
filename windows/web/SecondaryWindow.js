// About and Authors: windows of the page's own that are not modal in the
// platform's sense; their owner is disabled while one is shown instead.
import { BuiltWindow } from "./DesignMetrics.js";

export class SecondaryWindow extends BuiltWindow {
    #owner;

    constructor(design, owner) {
        super(document.createElement("dialog"), design);
        this.#owner = owner;
        this.closeBox.addEventListener("click", () => this.close());
    }

    setVisible(visible) {
        if (visible) {
            this.element.show();
            this.firstControl?.focus();
        } else
            this.element.close();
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
