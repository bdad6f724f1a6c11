// The one place that turns the window designs' figures into the page's
// terms: a design pixel is a CSS pixel under one scale for the whole page,
// fonts are asked for by face and character height, outer window sizes keep
// the frame they were measured with, and each control becomes the element
// that behaves like it.
import { Designs } from "./designs.js";

const { frame } = Designs;
const mainWindow = Designs.windows.form1;
// Room left around the main window on a screen too narrow for it.
const margin = 8;
// What the frame's close box is called, as the platform's own frames call it.
const closeBoxName = "Закрыть";

const colours = { WindowText: "CanvasText", Olive: Designs.olive };

let desktop;
let idCount = 0;

export function cssFont(font) {
    const generic = font.generic === "Serif" ? "serif" : "sans-serif";
    return `${font.weight === "Bold" ? 700 : 400} ${font.height}px "${font.face}", ${generic}`;
}

function place(element, rect) {
    element.style.left = `${rect.left}px`;
    element.style.top = `${rect.top}px`;
    element.style.width = `${rect.width}px`;
    element.style.height = `${rect.height}px`;
}

// The viewport's width, read while the page is still empty and again when
// it changes, for reading it later would lay the page out each time.
let viewportWidth;

// The whole page at one scale: the design's pixels where the main window
// fits, and as much as fits where it does not.
function scale() {
    return Math.min(1, (viewportWidth - 2 * margin) / mainWindow.outer.width);
}

// The page's screen, on which every window stands at its designed position
// relative to the main window, kept inside the viewport.
export function Desktop() {
    if (desktop === undefined) {
        desktop = document.createElement("div");
        desktop.className = "desktop";
        desktop.style.setProperty("--frame-side", `${frame.side}px`);
        desktop.style.setProperty("--frame-top", `${frame.top}px`);
        desktop.style.setProperty("--frame-bottom", `${frame.bottom}px`);
        viewportWidth = document.documentElement.clientWidth;
        document.body.append(desktop);
        addEventListener("resize", () => {
            viewportWidth = document.documentElement.clientWidth;
            placeWindows();
        });
        // A click beside the controls (on no window, a disabled one, a frame
        // or a text) leaves the focus where it is, as on the desktop. The
        // resizable window's own edge is where it is resized from.
        desktop.addEventListener("mousedown", (event) => {
            if (!event.target.closest("button, input, label") && !event.target.classList.contains("resizable"))
                event.preventDefault();
        });
    }
    return desktop;
}

const placed = [];

function placeWindows() {
    const zoom = scale();
    desktop.style.zoom = String(zoom);
    const width = viewportWidth / zoom;
    const left = Math.max(margin / zoom, (width - mainWindow.outer.width) / 2);
    const top = margin / zoom;
    for (const { element, design } of placed) {
        const x = left + design.outer.left - mainWindow.outer.left;
        const y = top + design.outer.top - mainWindow.outer.top;
        element.style.left = `${Math.max(0, Math.min(x, width - design.outer.width))}px`;
        element.style.top = `${Math.max(0, y)}px`;
    }
}

function uniqueId(prefix) {
    return `${prefix}-${++idCount}`;
}

// A caption bar as the ordinary frame draws it: the caption, and the close
// box where the window has one. Returns the close box, or null.
export function addCaptionBar(window, caption, withCloseBox) {
    const bar = document.createElement("div");
    bar.className = "caption-bar";
    const title = document.createElement("span");
    title.className = "caption";
    title.id = uniqueId("caption");
    title.textContent = caption;
    bar.append(title);
    window.setAttribute("aria-labelledby", title.id);
    window.prepend(bar);
    if (!withCloseBox)
        return null;
    const closeBox = document.createElement("button");
    closeBox.type = "button";
    closeBox.className = "close-box";
    // Frames' buttons take no part in tabbing.
    closeBox.tabIndex = -1;
    closeBox.setAttribute("aria-label", closeBoxName);
    bar.append(closeBox);
    return closeBox;
}

function make(control, window) {
    switch (control.kind) {
    case "Button": {
        const button = document.createElement("button");
        button.type = "button";
        button.textContent = control.caption;
        return { placed: button, control: button };
    }
    case "GroupBox": {
        const group = document.createElement("fieldset");
        if (control.caption !== "") {
            const legend = document.createElement("legend");
            legend.textContent = control.caption;
            group.append(legend);
        }
        return { placed: group, control: group };
    }
    case "RadioButton":
    case "CheckBox": {
        const label = document.createElement("label");
        const input = document.createElement("input");
        input.type = control.kind === "RadioButton" ? "radio" : "checkbox";
        // The radio buttons of one container are one group, as on the desktop.
        if (control.kind === "RadioButton")
            input.name = `${window.name}.${control.parent ?? window.name}`;
        label.append(input, control.caption);
        return { placed: label, control: input };
    }
    case "Edit": {
        const edit = document.createElement("input");
        edit.type = "text";
        edit.value = control.caption;
        edit.autocomplete = "off";
        edit.spellcheck = false;
        return { placed: edit, control: edit };
    }
    case "Label":
    case "StaticText": {
        const text = document.createElement("div");
        text.textContent = control.caption;
        return { placed: text, control: text };
    }
    }
    throw new Error(`no element for a control of kind ${control.kind}`);
}

// A window built from its design: the element (made by the caller, a
// <section> or a <dialog>) placed and sized with its frame, in the design's
// font, and every control made, placed, captioned and in the designed tab
// order, which is the order of the page's elements.
export class BuiltWindow {
    #controls = new Map();

    constructor(element, design) {
        this.element = element;
        this.design = design;
        element.classList.add("window", design.sizing === "Resizable" ? "resizable" : "fixed");
        element.dataset.design = design.name;
        element.style.font = cssFont(design.font);
        element.style.width = `${design.outer.width}px`;
        element.style.height = `${design.outer.height}px`;
        this.closeBox = addCaptionBar(element, design.caption, element instanceof HTMLDialogElement);
        const client = document.createElement("div");
        client.className = "client";
        element.append(client);

        const containers = new Map();
        for (const index of design.tabSequence) {
            const control = design.controls[index];
            const made = make(control, design);
            made.placed.classList.add(control.kind);
            made.placed.dataset.control = control.name;
            place(made.placed, control.rect);
            if (control.font !== null)
                made.placed.style.font = cssFont(control.font);
            made.placed.style.color = colours[control.colour];
            if (control.accessibleName !== null)
                made.control.setAttribute("aria-label", control.accessibleName);
            (control.parent === null ? client : containers.get(control.parent)).append(made.placed);
            containers.set(control.name, made.placed);
            this.#controls.set(control.name, made.control);
        }
        // The keyboard starts at the first control it reaches.
        this.firstControl = client.querySelector("button, input");

        Desktop().append(element);
        placed.push({ element, design });
        placeWindows();
    }

    control(name) {
        const control = this.#controls.get(name);
        if (control === undefined)
            throw new Error(`${this.design.name} has no control ${name}`);
        return control;
    }
}
