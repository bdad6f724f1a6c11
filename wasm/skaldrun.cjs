// require("skaldrun") stops here with a message that says what to do: the
// package is an ES module, which CommonJS loads with import(), a promise,
// awaited only inside an async function.
const error = new Error('Skaldrun is an ES module: load it with `import { NameGenerator } from "skaldrun"`, '
    + 'or from CommonJS with import(), which gives a promise: inside an async function, '
    + '`const { NameGenerator } = await import("skaldrun")`, and anywhere, '
    + '`import("skaldrun").then(({ NameGenerator }) => …)`');
error.code = "ERR_REQUIRE_ESM";
throw error;
