// TForm: a window of the page as the behaviour drives it, a FormView of
// Behaviour.js. The main window is on the page from the start; the dialogs
// override how they are shown and hidden.
import { BuiltWindow } from "./BuiltWindow.js";
import { ShowMessage } from "./MessageBox.js";

export class TForm extends BuiltWindow {
    #lastFocused;

    constructor(name) {
        super(name);
        this.element.addEventListener("focusin", (event) => { this.#lastFocused = event.target; });
    }

    // Shown, the window takes the keyboard, unless the user has already put
    // the focus somewhere.
    setVisible(visible) {
        if (visible && document.activeElement === document.body)
            this.firstControl?.focus();
    }

    // A disabled window takes no clicks, keys or focus, and looks the same.
    setEnabled(enabled) {
        this.element.inert = !enabled;
    }

    activate() {
        (this.#lastFocused ?? this.firstControl)?.focus();
    }

    checked(control) {
        return this.control(control).checked;
    }

    setText(control, text) {
        this.control(control).value = text;
    }

    showMessage(text) {
        return ShowMessage(text);
    }
}
