// What the About and Authors dialogs share: windows of the page's own that
// are not modal in the platform's sense, their owner disabled while one is
// shown instead, hidden rather than destroyed when closed, and a FormClose
// handler that runs however the user closes them.
import { DialogBehaviour } from "./Behaviour.js";
import { TForm } from "./Form.js";

export class SecondaryWindow extends TForm {
    // owner: the window the dialog disables while it is shown.
    constructor(name, owner) {
        super(name);
        this.behaviour = new DialogBehaviour(this, owner);
        this.closeBox.addEventListener("click", () => this.FormClose());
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

    FormClose() {
        this.behaviour.FormClose();
    }
}
