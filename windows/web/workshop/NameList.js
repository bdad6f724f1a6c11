// The names a book gave, as the page shows them: one list, or where the race
// has female marks, two columns, male and female, in one list named «Имена»;
// each name a button that copies it. And the command that prints the same.

function nameButtons(names, copy) {
    const list = document.createElement("ul");
    for (const { name } of names) {
        const item = document.createElement("li");
        const button = document.createElement("button");
        button.type = "button";
        button.className = "name";
        button.textContent = name;
        button.addEventListener("click", () => copy(name));
        item.append(button);
        list.append(item);
    }
    return list;
}

// names: [{ name, female }], in the order they were made.
export function showNames(container, names, { byGender, copy }) {
    let list;
    if (byGender) {
        list = document.createElement("ul");
        list.className = "columns";
        for (const [heading, female] of [["Мужские", false], ["Женские", true]]) {
            const column = document.createElement("li");
            const title = document.createElement("h3");
            title.textContent = heading;
            const columnNames = nameButtons(names.filter((each) => each.female === female), copy);
            columnNames.setAttribute("aria-label", heading);
            column.append(title, columnNames);
            list.append(column);
        }
    } else {
        list = nameButtons(names, copy);
    }
    list.id = "names";
    list.setAttribute("aria-label", "Имена");
    list.setAttribute("aria-describedby", "names-hint");
    container.replaceChildren(list);
}

// A word as a POSIX shell reads it back unchanged.
function shellWord(word) {
    const safe = word.startsWith("-") ? `./${word}` : word;
    return /^[\w./-]+$/.test(safe) ? safe : `'${safe.replace(/'/g, "'\\''")}'`;
}

// What prints the names shown, the round-th batch of `count` from the
// seed's start: the book saved as fileName beside it.
export function commandFor({ fileName, race, nickname, count, seed, round }) {
    const words = ["skaldrun-names", "--recipes", shellWord(fileName), "--race", shellWord(race),
        ...(nickname ? ["--nickname"] : []), "--count", String(count * (round + 1)), "--seed", String(seed)];
    return words.join(" ") + (round > 0 ? ` | tail -n ${count}` : "");
}
