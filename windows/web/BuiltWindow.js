// Each window built from its design: as index.html holds it, written from
// the designs when the site is built (DesignMarkup.mjs), and what makes it
// behave as the desktop's windows do: each window finds its controls by
// their design names, the dialogs open at their designed places beside the
// main window, kept inside the screen, and a click beside the controls keeps
// the focus where it is.
import { TextHeights, WindowPlaces } from "./designs.js";
import { Margin, pageScale, textGrowth } from "./PageScale.js";

const main = WindowPlaces.form1;
let desktop;
let growth;
const shown = new Set();

function scale() {
    return Number(getComputedStyle(desktop).zoom) || 1;
}

// Where CSS cannot divide lengths, the scale is worked out here.
function fitScale() {
    const { clientWidth, clientHeight } = document.documentElement;
    document.documentElement.style.setProperty("--scale", String(pageScale(main, clientWidth, clientHeight, growth)));
}

function setUpDesktop() {
    desktop = document.querySelector(".desktop");
    growth = textGrowth(TextHeights);
    document.documentElement.style.setProperty("--text-growth", String(growth));
    const cssScales = CSS.supports("zoom", "calc(1px / 1px)") && growth === 1;
    if (!cssScales)
        fitScale();
    addEventListener("resize", () => {
        if (!cssScales)
            fitScale();
        shown.forEach(place);
    });
    // A click beside the controls (on no window, a disabled one, a frame or
    // a text) leaves the focus where it is, as on the desktop. A text still
    // takes the mouse, so that it can be selected and copied; the focus goes
    // back where it was once the mouse lets go. The resizable window's own
    // edge is where it is resized from.
    desktop.addEventListener("mousedown", (event) => {
        if (event.target.closest("button, input, label") || event.target.classList.contains("resizable"))
            return;
        if (!event.target.matches(".Label, .StaticText")) {
            event.preventDefault();
            return;
        }
        const focused = document.activeElement;
        addEventListener("mouseup", () => focused?.focus({ preventScroll: true }), { once: true });
    });
}

// A dialog at its designed place relative to the main window, or, on a
// screen held upright or one whose width those places don't fit, beneath the
// main window where there is room; either way inside the screen wherever it
// fits. A window the user may resize may grow no further than the screen.
function place(window) {
    const zoom = scale();
    // Screen pixels to a design pixel, and to one of the window's own.
    const unit = zoom * growth;
    const screen = { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight };
    const mainBox = document.querySelector(`[data-design="form1"]`).getBoundingClientRect();
    const desktopBox = desktop.getBoundingClientRect();
    const design = WindowPlaces[window.element.dataset.design];
    const width = window.element.offsetWidth * zoom;
    const height = window.element.offsetHeight * zoom;
    const designedLeft = Math.min(0, design.left - main.left) * unit;
    const designedRight = Math.max(main.width, design.left - main.left + design.width) * unit;
    let x = mainBox.left + (design.left - main.left) * unit;
    let y = mainBox.top + (design.top - main.top) * unit;
    const below = mainBox.bottom + Margin * unit;
    const upright = screen.height > screen.width;
    if ((upright || designedRight - designedLeft > screen.width) && below + height <= screen.height) {
        x = (screen.width - width) / 2;
        y = below;
    }
    x = Math.max(0, Math.min(x, screen.width - width));
    y = Math.max(0, Math.min(y, screen.height - height));
    window.element.style.left = `${(x - desktopBox.left) / zoom}px`;
    window.element.style.top = `${(y - desktopBox.top) / zoom}px`;
    if (window.element.classList.contains("resizable")) {
        window.element.style.maxWidth = `${(screen.width - x) / zoom}px`;
        window.element.style.maxHeight = `${(screen.height - y) / zoom}px`;
    }
}

// Finds the controls of a window by their design names: a radio button or a
// check box is its input, the rest their element.
export class BuiltWindow {
    #controls = new Map();

    constructor(name) {
        if (desktop === undefined)
            setUpDesktop();
        this.element = desktop.querySelector(`[data-design="${name}"]`);
        for (const element of this.element.querySelectorAll("[data-control]"))
            this.#controls.set(element.dataset.control, element.matches("label") ? element.querySelector("input") : element);
        // Its buttons work from now on.
        for (const button of this.element.querySelectorAll("button[data-control]"))
            button.disabled = false;
        this.closeBox = this.element.querySelector(".close-box");
        // The keyboard starts at the first control it reaches.
        this.firstControl = this.element.querySelector(".client button, .client input");
        // As an edit box of the platform's selects its whole text when it
        // takes the focus, so that one copy takes a name; a click or tap in a
        // field that has the focus places the caret as usual.
        for (const edit of this.element.querySelectorAll("input.Edit")) {
            edit.addEventListener("focus", () => edit.select());
            edit.addEventListener("mousedown", (event) => {
                if (document.activeElement !== edit) {
                    event.preventDefault();
                    edit.focus();
                }
            });
        }
    }

    control(name) {
        const control = this.#controls.get(name);
        if (control === undefined)
            throw new Error(`${this.element.dataset.design} has no control ${name}`);
        return control;
    }

    // Shown or hidden, at its place on the screen.
    placeOnScreen(visible) {
        if (visible) {
            shown.add(this);
            place(this);
        } else
            shown.delete(this);
    }
}
