// Microseconds per name from the npm package for the first and the last race
// of a book of 60, called by id and by caption, medians of alternating runs:
// a race is found in a time that does not grow with its place in the book.
// Usage: node bench/web/RaceLookupBench.mjs [PACKAGE_DIR]: the staged
// package's folder, build-web/package by default.
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

const packageDir = resolve(process.argv[2] ?? "build-web/package");
const { NameGenerator } = await import(pathToFileURL(join(packageDir, "skaldrun.js")));

const races = 60;
const book = Array.from({ length: races }, (_, i) =>
    `[[race]]\nid = "race-${i}"\ncaption = "Раса номер ${i}"\nslots = [["Бор", "Гим"], ["ин", "ли", ""]]\nnicknames = [" Бородатый"]\n`).join("");
const names = await NameGenerator.create({ seed: 1, recipes: book });
const namesPerRun = 20000;
const runs = 15;

function microsecondsPerName(race) {
    const start = process.hrtime.bigint();
    for (let i = 0; i < namesPerRun; ++i)
        names.generate(race, true);
    return Number(process.hrtime.bigint() - start) / 1000 / namesPerRun;
}

const cases = [["race 0 by id", "race-0"], [`race ${races - 1} by id`, `race-${races - 1}`],
    ["race 0 by caption", "РАСА НОМЕР 0"], [`race ${races - 1} by caption`, `РАСА НОМЕР ${races - 1}`]];
for (const [, race] of cases)
    microsecondsPerName(race);  // warm-up
const times = new Map(cases.map(([label]) => [label, []]));
for (let run = 0; run < runs; ++run)
    for (const [label, race] of run % 2 === 0 ? cases : [...cases].reverse())
        times.get(label).push(microsecondsPerName(race));
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

console.log(`µs per name with a nickname from ${packageDir}, a book of ${races} races, medians of ${runs} runs of ${namesPerRun}`);
for (const [label] of cases)
    console.log(`${label.padEnd(24)} ${median(times.get(label)).toFixed(2).padStart(7)}`);
const last = (how) => median(times.get(`race ${races - 1} by ${how}`)) / median(times.get(`race 0 by ${how}`));
console.log(`last over first: by id ${last("id").toFixed(2)}, by caption ${last("caption").toFixed(2)}`);
