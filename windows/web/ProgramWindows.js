// The three windows, made once at start-up in the order the design gives,
// through which the handlers reach each other.
export const ProgramWindows = { form1: null, aboutdialog: null, Autors: null };
