// How the windows behave, as the desktop front ends have it in
// windows/Behaviour: choosing a race, a name or the warning at
// "Сгенерировать", and a dialog opened with the main window disabled
// meanwhile, then closed with the main window given back the keyboard. The
// page's windows are FormViews (Form.js); the handlers that the designs name
// are each one call into the behaviour here.
//
// A FormView: setVisible(visible), setEnabled(enabled), activate() (the
// keyboard back at the control that had it last), checked(control),
// setText(control, text), and showMessage(text), which resolves once the
// user has dismissed the design's message box. Controls go by their design
// names.
import { NoRaceWarning, RadioRaces } from "./designs.js";

// The About and Authors dialogs: shown with their owner disabled, and
// however they are closed, hidden with the owner enabled and active again.
export class DialogBehaviour {
    #dialog;
    #owner;
    #shown = false;

    constructor(dialog, owner) {
        this.#dialog = dialog;
        this.#owner = owner;
    }

    // For the owner's button: the dialog shown, then the owner disabled.
    show() {
        this.#dialog.setVisible(true);
        this.#shown = true;
        this.#owner.setEnabled(false);
    }

    // Button1Click and BitBtn1Click: as closing the window any other way.
    close() {
        this.FormClose();
    }

    // Where every way of closing ends: the owner enabled and active again,
    // with the keyboard, and the dialog hidden.
    FormClose() {
        if (!this.#shown)
            return;
        this.#shown = false;
        this.#owner.setEnabled(true);
        this.#owner.activate();
        this.#dialog.setVisible(false);
    }
}

// The main window: the race its radio buttons chose, the names it draws from
// a generator of its own, and the dialogs its two buttons open.
export class Form1Behaviour {
    #form1;
    // The generator, once the engine is there, and until then its promise.
    #names;
    #coming;
    #selectedRace = null;
    #aboutdialog;
    #Autors;

    // names: a promise of the generator, which start-up makes.
    constructor(form1, names) {
        this.#form1 = form1;
        this.#coming = names;
        // A failure is start-up's to show.
        names.then((generator) => { this.#names = generator; }, () => {});
    }

    // The dialogs, handed over at start-up once they are made.
    setDialogs(aboutdialog, Autors) {
        this.#aboutdialog = aboutdialog;
        this.#Autors = Autors;
    }

    humanClick() {
        this.#chooseRace("human");
    }

    nightelfesClick() {
        this.#chooseRace("nightelfes");
    }

    orcsClick() {
        this.#chooseRace("orcs");
    }

    undeadClick() {
        this.#chooseRace("undead");
    }

    // A new name of the chosen race into the field, with a nickname if
    // "nicc" is checked; with no race chosen, the warning, and the field
    // keeps what it held. A press made before the engine is there is
    // answered when it comes, with the race and the tick of the press.
    genClick() {
        const [race, nickname] = [this.#selectedRace, this.#form1.checked("nicc")];
        if (this.#names === undefined)
            this.#coming.then((names) => this.#showName(names, race, nickname), () => {});
        else
            this.#showName(this.#names, race, nickname);
    }

    AvtorClick() {
        this.#Autors.show();
    }

    AboutClick() {
        this.#aboutdialog.show();
    }

    // The race's id, null until a race button is chosen; nothing sets it back.
    get SelectedRace() {
        return this.#selectedRace;
    }

    #showName(names, race, nickname) {
        const name = names.generate(race, nickname);
        if (name === null) {
            // Once the box has gone, the keyboard comes back here.
            this.#form1.showMessage(NoRaceWarning).then(() => this.#form1.activate());
            return;
        }
        this.#form1.setText("name", name);
    }

    // Each radio button chooses the race its row of the design gives it.
    #chooseRace(radioButton) {
        this.#selectedRace = RadioRaces[radioButton];
    }
}
