// The window designs turned into the page's terms when the site is built:
// each window and its controls as the elements that behave like them, in
// markup for index.html, and their places, sizes, fonts and colours as
// style rules, so that the windows are drawn before any script runs. A
// design pixel is a CSS pixel (times the text's growth, which the script
// finds) under one scale for the whole page, fonts are asked for by face and
// character height, and outer window sizes keep the frame they were
// measured with.

import { LinksLine, Margin, smallestScale } from "./PageScale.js";

// What the frame's close box is called, as the platform's own frames call it.
const closeBoxName = "Закрыть";
// Controls that the keyboard visits; the others are texts to read.
const focusable = new Set(["Button", "RadioButton", "CheckBox", "Edit"]);

export function escapeHtml(text) {
    return text.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);
}

// A length of the designs: their pixels, times the text's growth.
const px = (value) => `calc(${value} * var(--px))`;

function cssFont(font) {
    const generic = font.generic === "Serif" ? "serif" : "sans-serif";
    return `${font.weight === "Bold" ? 700 : 400} ${px(font.height)} "${font.face}", ${generic}`;
}

function attributes(list) {
    return Object.entries(list).filter(([, value]) => value !== null && value !== false)
        .map(([name, value]) => (value === true ? ` ${name}` : ` ${name}="${escapeHtml(String(value))}"`)).join("");
}

function element(tag, list, content = "") {
    return `<${tag}${attributes(list)}>${content}</${tag}>`;
}

function voidElement(tag, list) {
    return `<${tag}${attributes(list)}>`;
}

function captionBar(window, caption, withCloseBox) {
    const closeBox = withCloseBox
        // Frames' buttons take no part in tabbing.
        ? element("button", { type: "button", class: "close-box", tabindex: -1, "aria-label": closeBoxName })
        : "";
    return `<div class="caption-bar">${element("span", { class: "caption", id: `${window}-caption` }, escapeHtml(caption))}${closeBox}</div>`;
}

// One control as the element that behaves like it; containers hold their
// children's markup.
function controlMarkup(window, control, children) {
    const common = { class: control.kind, "data-control": control.name };
    const label = control.accessibleName;
    const caption = escapeHtml(control.caption);
    const id = `${window.name}-${control.name}`;
    switch (control.kind) {
    case "Button":
        // Until the page's script gives the window its behaviour, a button
        // would do nothing, and looks and says so.
        return element("button", { type: "button", ...common, disabled: true, "aria-label": label }, caption);
    case "GroupBox":
        return element("fieldset", { ...common, "aria-label": label }, (caption === "" ? "" : `<legend>${caption}</legend>`) + children);
    case "RadioButton":
    case "CheckBox": {
        const input = voidElement("input", {
            type: control.kind === "RadioButton" ? "radio" : "checkbox",
            id,
            // The radio buttons of one container are one group, as on the
            // desktop.
            name: control.kind === "RadioButton" ? `${window.name}-${control.parent ?? window.name}` : id,
            autocomplete: "off",
            "aria-label": label,
        });
        return element("label", common, input + caption);
    }
    case "Edit":
        return voidElement("input", {
            type: "text", ...common, id, name: id, value: control.caption, autocomplete: "off", spellcheck: "false",
            "aria-label": label,
        });
    case "Label":
    case "StaticText":
        return element("div", common, caption);
    }
    throw new Error(`no element for a control of kind ${control.kind}`);
}

// The controls of one container in the order of the page: the texts first,
// top to bottom and left to right as they are read, then the controls in the
// designed tab order, which the keyboard follows.
function childrenOf(window, parent) {
    const children = window.tabSequence.map((index) => window.controls[index]).filter((control) => control.parent === parent);
    const texts = children.filter((control) => !focusable.has(control.kind) && control.kind !== "GroupBox")
        .sort((a, b) => a.clientRect.top - b.clientRect.top || a.clientRect.left - b.clientRect.left);
    const rest = children.filter((control) => !texts.includes(control));
    return [...texts, ...rest].map((control) => controlMarkup(window, control, childrenOf(window, control.name))).join("");
}

function windowMarkup(window, { isMain }) {
    const content = captionBar(window.name, window.caption, !isMain) + `<div class="client">${childrenOf(window, null)}</div>`;
    const common = { class: `window ${window.sizing === "Resizable" ? "resizable" : "fixed"}`, "data-design": window.name,
        "aria-labelledby": `${window.name}-caption` };
    if (isMain) {
        // What the field receives is read out when it comes, without a move of the focus.
        const announcer = element("p", { class: "announcer", role: "status", "aria-live": "polite" });
        return element("section", common, content + announcer);
    }
    // The main window is disabled while a dialog shows, which makes the
    // dialog modal to a screen reader too.
    return element("dialog", { ...common, "aria-modal": "true" }, content);
}

// The simple message box, captioned with the application's title: its text
// comes when it is shown.
function messageBoxMarkup(designs) {
    return element("dialog", { class: "window message-box", role: "alertdialog", "aria-labelledby": "message-caption",
        "aria-describedby": "message-text" },
    captionBar("message", designs.applicationTitle, true)
        + `<div class="client"><p id="message-text"></p><button type="button">OK</button></div>`);
}

// Every window, the main one first, as index.html holds them.
export function windowsMarkup(designs) {
    const windows = Object.values(designs.windows);
    return windows.map((window, index) => windowMarkup(window, { isMain: index === 0 })).join("\n")
        + "\n" + messageBoxMarkup(designs);
}

function rule(selector, declarations) {
    const body = Object.entries(declarations).filter(([, value]) => value !== undefined)
        .map(([name, value]) => `${name}:${value}`).join(";");
    return `${selector}{${body}}`;
}

// The frame, the page's scale and every window's and control's place, size,
// font and colour.
export function designStyles(designs) {
    const main = Object.values(designs.windows)[0];
    const width = main.outer.width + 2 * Margin;
    const height = main.outer.height + 2 * Margin;
    const rules = [
        rule(":root", {
            "--frame-side": px(designs.frame.side),
            "--frame-top": px(designs.frame.top),
            "--frame-bottom": px(designs.frame.bottom),
            "--margin": px(Margin),
            "--links-line": `${LinksLine}px`,
            "--title-bar-boxes": designs.titleBar.boxes,
            "--title-bar-padding": px(designs.titleBar.padding),
        }),
        // The page's scale, as PageScale.js works it out.
        `@supports (zoom: calc(1px / 1px)){${rule(":root", {
            "--scale": `clamp(${smallestScale(main.outer).toFixed(4)}, min(100vw / ${width}px, (100dvh - ${LinksLine}px) / ${height}px), 1)`,
        })}}`,
    ];
    for (const window of Object.values(designs.windows)) {
        const selector = `[data-design="${window.name}"]`;
        rules.push(rule(selector, {
            width: px(window.outer.width),
            height: px(window.outer.height),
            // No window is made smaller than it was designed.
            "min-width": window.sizing === "Resizable" ? px(window.outer.width) : undefined,
            "min-height": window.sizing === "Resizable" ? px(window.outer.height) : undefined,
            font: cssFont(window.font),
        }));
        for (const control of window.controls)
            rules.push(rule(`${selector} [data-control="${control.name}"]`, {
                left: px(control.rect.left),
                top: px(control.rect.top),
                width: px(control.rect.width),
                height: px(control.rect.height),
                font: control.font === null ? undefined : cssFont(control.font),
                // The rest have the window's text colour.
                color: control.colour === "Olive" ? designs.olive : undefined,
            }));
    }
    // The message box speaks in the main window's font.
    rules.push(rule(".message-box", { font: cssFont(main.font) }));
    return rules.join("\n") + "\n";
}
