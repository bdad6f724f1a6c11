// The notices of the npm packages bundled into the site's scripts, found
// from what esbuild put into each script (its metafile), with the licence
// file each package ships, for the site's THIRD-PARTY-NOTICES.txt.
import { readdirSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";

// A package's folder in an input's path, and its name, scoped or not.
const packageFolder = /^(.*[/\\]node_modules[/\\]((?:@[^/\\]+[/\\])?[^/\\]+))[/\\]/;
const licenceFile = /^(licen[cs]e|copying)(\.[a-z]+)?$/i;

function licenceOf(folder, name) {
    const file = readdirSync(folder).find((each) => licenceFile.test(each));
    if (file === undefined)
        throw new Error(`${name} is bundled into the site, but its package has no licence file to carry`);
    return readFileSync(join(folder, file), "utf8").trim();
}

// Names separated by commas, in lines of at most 76 characters where they fit.
function wrapped(names) {
    const lines = [];
    for (const [index, name] of names.entries()) {
        const word = index < names.length - 1 ? `${name},` : name;
        if (lines.length > 0 && lines.at(-1).length + 1 + word.length <= 76)
            lines[lines.length - 1] += ` ${word}`;
        else
            lines.push(word);
    }
    return lines;
}

// The files that a bundle has code of, less those it read but shook out.
function inputsWithCode(metafile) {
    return Object.values(metafile.outputs).flatMap((output) =>
        Object.entries(output.inputs).filter(([, { bytesInOutput }]) => bytesInOutput > 0).map(([input]) => input));
}

// scripts: each script's name in the site with the metafile of its bundle,
// whose paths are relative to the folder the bundler ran in. The text is
// empty when no script bundles a package.
export function bundledNotices(scripts) {
    const packages = new Map();
    for (const [script, metafile] of Object.entries(scripts))
        for (const input of inputsWithCode(metafile)) {
            const found = resolve(input).match(packageFolder);
            if (found === null)
                continue;
            const [, folder, name] = found;
            if (!packages.has(folder)) {
                const { version, license } = JSON.parse(readFileSync(join(folder, "package.json"), "utf8"));
                packages.set(folder, { name: name.replaceAll("\\", "/"), version, license, scripts: new Set() });
            }
            packages.get(folder).scripts.add(script);
        }
    if (packages.size === 0)
        return "";
    const sorted = [...packages.entries()].sort(([, a], [, b]) => a.name.localeCompare(b.name, "en"));
    // Packages whose licence files say the same make one notice.
    const notices = new Map();
    for (const [folder, each] of sorted) {
        const text = licenceOf(folder, each.name);
        notices.set(text, [...(notices.get(text) ?? []), each.name]);
    }
    const lines = [
        "The site's scripts carry code of the following npm packages, bundled",
        "into the scripts named with each. Their notices follow, as each package",
        "gives them.",
        "",
        ...sorted.map(([, each]) => `- ${each.name} ${each.version} (${each.license}): in ${[...each.scripts].sort().join(", ")}`),
    ];
    for (const [text, names] of notices) {
        const title = wrapped(names);
        lines.push("", "", ...title, "=".repeat(Math.max(...title.map((line) => line.length))), "", text);
    }
    return lines.join("\n") + "\n";
}
