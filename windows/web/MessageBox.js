// The design's simple message box: modal, centred on the screen, captioned
// with the application's title, no icon and one "OK" button. Esc and the
// close box dismiss it too, as they do the platform's own.
let box;
let text;
let ok;

function findBox() {
    box = document.querySelector(".message-box");
    text = box.querySelector("p");
    ok = box.querySelector(".client button");
    ok.addEventListener("click", () => box.close());
    box.querySelector(".close-box").addEventListener("click", () => box.close());
    // Its one button is all that Tab reaches, as in the platform's box.
    box.addEventListener("keydown", (event) => {
        if (event.key === "Tab") {
            event.preventDefault();
            ok.focus();
        }
    });
}

// Resolves when the user has dismissed the box.
export function ShowMessage(message) {
    if (box === undefined)
        findBox();
    text.textContent = message;
    // Presses made before the engine came may bring it more than once.
    if (!box.open)
        box.showModal();
    ok.focus();
    return new Promise((resolve) => box.addEventListener("close", resolve, { once: true }));
}
