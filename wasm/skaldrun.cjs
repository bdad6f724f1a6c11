// require("skaldrun") stops here with a message that says what to do: the
// package is an ES module, which CommonJS loads with import().
const error = new Error('Skaldrun is an ES module: load it with `import { NameGenerator } from "skaldrun"`, '
    + 'or from CommonJS with `const { NameGenerator } = await import("skaldrun")`');
error.code = "ERR_REQUIRE_ESM";
throw error;
