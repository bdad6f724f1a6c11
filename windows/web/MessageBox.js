// The design's simple message box: modal, centred on the screen, captioned
// with the application's title, no icon and one "OK" button. Esc and the
// close box dismiss it too, as they do the platform's own.
import { Designs } from "./designs.js";
import { addCaptionBar, cssFont, Desktop } from "./DesignMetrics.js";

let box;
let text;
let ok;

function makeBox() {
    box = document.createElement("dialog");
    box.className = "window message-box";
    box.setAttribute("role", "alertdialog");
    box.style.font = cssFont(Designs.windows.form1.font);
    const client = document.createElement("div");
    client.className = "client";
    text = document.createElement("p");
    text.id = "message-text";
    box.setAttribute("aria-describedby", text.id);
    ok = document.createElement("button");
    ok.type = "button";
    ok.textContent = "OK";
    ok.addEventListener("click", () => box.close());
    client.append(text, ok);
    box.append(client);
    addCaptionBar(box, Designs.applicationTitle, true).addEventListener("click", () => box.close());
    Desktop().append(box);
}

// Resolves when the user has dismissed the box.
export function ShowMessage(message) {
    if (box === undefined)
        makeBox();
    text.textContent = message;
    box.showModal();
    ok.focus();
    return new Promise((resolve) => box.addEventListener("close", resolve, { once: true }));
}
