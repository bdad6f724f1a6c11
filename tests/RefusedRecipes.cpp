/*
 * Builds recipe texts with faults in them and pairs each with the line, the column and the opening
 * words of the refusal it must cause. Small helpers join a few base lines into a text, and the
 * table calls them once, when it is first asked for, then hands out the same rows on later calls.
 * The expected positions are written by hand against the layout the helpers produce, so a line
 * added, dropped or reordered in a helper moves the places that many rows expect. The maker of
 * files of a given size stands apart, for callers outside as well as for the row on the size
 * limit.
 */
#include "RefusedRecipes.h"

namespace {

// The lines of a race every case starts from, changed in one place each.
const std::string id = "id = \"dwarves\"\n";
// Some rows lean on this exact text without naming it: «ГНОМЫ» is refused as the same caption in
// other letters, and the last row expects «Гномы» quoted in its message. Change it here and those
// rows must change too. The value starts at column 11, after the ten characters of "caption = ",
// which is the column the caption rows expect.
const std::string caption = "caption = \"Гномы\"\n";
// The second slot may come out empty, but the first gives Бор or Гим, so no name from this race is
// empty. The rows on empty names differ in just that: [["Бор", ""], ["", "ин"]] has an empty entry
// in both slots and is refused at column 9, where the outer array opens.
const std::string slots = "slots = [[\"Бор\", \"Гим\"], [\"ин\", \"\"]]\n";

std::string race(const std::string& idLine, const std::string& captionLine, const std::string& slotsLine,
    const std::string& more = "")
{
    return "[[race]]\n" + idLine + captionLine + slotsLine + more;
}
std::string raceWith(const std::string& more)
{
    return race(id, caption, slots, more);
}
std::string raceWithSlots(const std::string& slotsLine)
{
    return race(id, caption, slotsLine);
}

// The result's size in bytes depends on the text's encoding: a Cyrillic letter takes two bytes in
// UTF-8, so 32 of them and an exclamation mark make 65 bytes, one past the limit of 64, though
// they are only 33 characters. Without a separator the copies simply join, as in "x." repeated to
// make a key of very many parts.
std::string repeated(const std::string& text, int times, const std::string& between = "")
{
    std::string all;
    // The separator goes before each copy but the first, so no comma or dot is left hanging at the
    // end. For nine slots each copy has five characters and each separator two, and the first copy
    // is at column 10, so the ninth is at 10 + 8 * 7 = 66, the column that row expects. A count of
    // zero or less gives an empty string.
    for (int i = 0; i < times; ++i)
        all += (i == 0 ? "" : between) + text;
    return all;
}

// Single brackets open a plain table, unlike the double ones around race. With 17 parts joined by
// dots, the bracket is column 1, the parts stand at 2, 4 and so on to 34, and the refusal is at
// 35, just after the last. With 16 parts the depth is accepted and the refusal falls on the first
// part, at column 2, as an unknown key.
std::string tableHeader(const std::string& name)
{
    return "[" + name + "]\n";
}

// Races r1, r2, … of four lines each.
std::string races(int count)
{
    std::string all;
    for (int i = 1; i <= count; ++i)
        all += "[[race]]\nid = \"r" + std::to_string(i) + "\"\ncaption = \"Раса " + std::to_string(i)
            + "\"\nslots = [[\"А\"]]\n";
    return all;
}

}  // namespace

std::string FileOfLines(int lines)
{
    // These must stay the shortest whole race, one key to a line, and each well under 1023 bytes,
    // or the resizing below would cut them instead of padding them.
    const std::string first[]
        = {"[[race]]", "id = \"dwarves\"", "caption = \"dwarves\"", "slots = [[\"Bor\"]]"};
    std::string file;
    for (int i = 0; i < lines; ++i) {
        // The test on the index also keeps the array from being read past its fourth element.
        // Fewer than four lines give a race cut short, and zero or fewer give an empty file.
        std::string line = i < 4 ? first[i] : "#";
        // Spaces after a header or a value change nothing in TOML, whereas letters there would be
        // a fault of their own, met before the size limit. The later lines already begin with #,
        // so letters only lengthen the comment. The line break added next is the 1024th byte.
        line.resize(1023, i < 4 ? ' ' : 'x');
        file += line + "\n";
    }
    return file;
}

// Columns count characters from 1, not bytes: in slots = [["Бор"], []] the empty slot is at 19,
// though each Cyrillic letter before it takes two bytes. A fault in a text's content is placed at
// its opening quote, but a byte that is not UTF-8 at the byte itself, so the overlong slash is
// expected at 12 and not 11.
const std::vector<RefusedRecipe>& RefusedRecipes()
{
    // Built on the first call, after which the rows never change. The helpers read the base lines
    // above, which are strings constructed at start-up, so that first call must come after this
    // file's globals exist. Each row owns its text, but its message is only a view: it must point
    // at a literal, since a view of a string put together here would outlive what it points to.
    // Doubled backslashes leave an escape for the TOML parser to read, while single ones put the
    // bytes themselves in the file.
    static const std::vector<RefusedRecipe> refused = {
        // Not TOML: the parser's words follow.
        {"a table header left open", "[[race]\nid = \"dwarves\"\n", 1, 8,
            "это не TOML, исправьте запись здесь"},
        {"a key given twice", raceWith("id = \"gnomes\"\n"), 5, 6, "это не TOML, исправьте запись здесь"},
        {"a string left open", race("id = \"dwarves\n", caption, slots), 2, 14,
            "это не TOML: строка не закрыта или в ней управляющий символ: закройте её кавычкой"},
        {"a string left open at the end", race(id, "caption = \"Гн", ""), 3, 14,
            "это не TOML: файл кончился, а строка не закрыта"},
        {"an array left open at the end", raceWithSlots("slots = [[\"Бор\"], [\"ин\"]\n"), 4, 26,
            "это не TOML: файл кончился, а массив не закрыт: допишите «]»"},
        {"a value missing at the end", race(id, "caption =", ""), 3, 10,
            "это не TOML: файл кончился посреди записи"},
        {"a braced table split over lines",
            raceWith("nicknames = { male = [\" Б\"],\n  female = [\" Ж\"] }\n"), 5, 29,
            "это не TOML: таблица в фигурных скобках должна уместиться на одной строке"},
        // Letters outside quotes once led the parser into undefined behaviour.
        {"a caption without its quotes", race(id, "caption = Гномы\n", slots), 3, 11,
            "это не TOML: значение не распознано: текст пишется в двойных кавычках, например caption = "
            "\"Гномы\""},
        {"a letter after a value", race("id = \"dwarves\" и\n", caption, slots), 2, 16, "это не TOML"},

        // Unknown keys, missing keys.
        {"a key beside the races", "name = \"Гномы\"\n" + raceWith(""), 1, 1,
            "неизвестный ключ «name»: в файле рецептов бывают только расы"},
        {"a misspelt key of a race", race("idd = \"dwarves\"\n", caption, slots), 2, 1,
            "неизвестный ключ «idd»: у расы бывают только ключи id, caption, slots и nicknames"},
        {"no id", race("", caption, slots), 1, 1, "у расы нет ключа «id»"},
        {"no caption", race(id, "", slots), 1, 1, "у расы нет ключа «caption»"},
        {"no slots", race(id, caption, ""), 1, 1, "у расы нет ключа «slots»"},
        {"no slots in the second race, told at its header",
            raceWith("") + race("id = \"trolls\"\n", "caption = \"Тролли\"\n", ""), 5, 1,
            "у расы нет ключа «slots»"},
        {"slots written after the nicknames' header",
            race(id, caption, "", "[race.nicknames]\nmale = [\" Б\"]\nfemale = [\" Ж\"]\n" + slots), 7, 1,
            "неизвестный ключ «slots»: у прозвищ по роду бывают только ключи male и female; ключ, записанный "
            "после "
            "заголовка [race.nicknames], принадлежит этой таблице: перенесите «slots» выше заголовка"},
        {"a misspelt header of the races", "# Гномы\n# и тролли\n\n[[races]]\n" + id + caption + slots, 4, 3,
            "неизвестный ключ «races»: в файле рецептов бывают только расы"},
        {"a misspelt key of an entry", raceWithSlots("slots = [[\"Бор\", { txt = \"на\" }]]\n"), 4, 20,
            "неизвестный ключ «txt»: у записи бывают только ключи text и female"},
        {"an entry without its text", raceWithSlots("slots = [[\"Бор\", { female = true }]]\n"), 4, 18,
            "у записи нет ключа «text»"},
        {"a misspelt key of the nicknames", raceWith("nicknames = { males = [\" Б\"], female = [\" Ж\"] }\n"),
            5, 15, "неизвестный ключ «males»: у прозвищ по роду бывают только ключи male и female"},
        {"gendered nicknames without the female ones", raceWith("nicknames = { male = [\" Бородатый\"] }\n"),
            5, 13, "у прозвищ нет ключа «female»"},
        {"gendered nicknames without the male ones",
            raceWith("[race.nicknames]\nfemale = [\" Бородатая\"]\n"), 5, 1, "у прозвищ нет ключа «male»"},

        // Values of the wrong type.
        {"race as a number", "race = 5\n", 1, 8, "«race» должен быть списком рас"},
        {"race as one table", "[race]\n" + id + caption + slots, 1, 1, "«race» должен быть списком рас"},
        {"an id that is a number", race("id = 5\n", caption, slots), 2, 6,
            "значение «id» должно быть строкой, а не целым числом"},
        {"a caption that is true", race(id, "caption = true\n", slots), 3, 11,
            "значение «caption» должно быть строкой, а не логическим значением"},
        {"slots as one string", raceWithSlots("slots = \"Бор\"\n"), 4, 9,
            "значение «slots» должно быть массивом ячеек"},
        {"a slot as a string", raceWithSlots("slots = [\"Бор\", \"Гим\"]\n"), 4, 10,
            "ячейка должна быть массивом записей, например [\"Бор\", \"Гим\"], а не строкой"},
        {"an entry that is a number", raceWithSlots("slots = [[\"Бор\", 5]]\n"), 4, 18,
            "запись должна быть строкой или таблицей"},
        {"a text that is a number", raceWithSlots("slots = [[\"Бор\", { text = 5 }]]\n"), 4, 27,
            "значение «text» должно быть строкой, а не целым числом"},
        {"a female mark that is a string",
            raceWithSlots("slots = [[\"Бор\", { text = \"на\", female = \"да\" }]]\n"), 4, 42,
            "значение «female» должно быть true или false, а не строкой"},
        {"nicknames as a number", raceWith("nicknames = 5\n"), 5, 13,
            "значение «nicknames» должно быть массивом прозвищ или таблицей"},
        {"male nicknames as one string", raceWith("nicknames = { male = \" Б\", female = [\" Ж\"] }\n"), 5,
            22, "значение «male» должно быть массивом прозвищ, а не строкой"},
        {"a nickname that is a table", raceWith("nicknames = [{ text = \" Бородатый\" }]\n"), 5, 14,
            "прозвище должно быть строкой, а не таблицей"},

        // Empty tables.
        {"an empty file", "", 1, 1, "в файле нет ни одной расы"},
        {"comments alone", "# гномы\n# и тролли\n", 1, 1, "в файле нет ни одной расы"},
        {"an empty list of races", "race = []\n", 1, 8, "«race» должен быть списком рас"},
        {"no slots in the list", raceWithSlots("slots = []\n"), 4, 9, "в «slots» нет ни одной ячейки"},
        {"an empty slot", raceWithSlots("slots = [[\"Бор\"], []]\n"), 4, 19, "ячейка пуста"},
        {"an empty list of nicknames", raceWith("nicknames = []\n"), 5, 13, "список прозвищ пуст"},
        {"an empty list of female nicknames", raceWith("nicknames = { male = [\" Б\"], female = [] }\n"), 5,
            39, "список прозвищ пуст"},

        // A name that can come out empty.
        {"an empty entry in every slot", raceWithSlots("slots = [[\"Бор\", \"\"], [\"\", \"ин\"]]\n"), 4, 9,
            "раса может дать пустое имя"},
        {"one slot of an empty entry", raceWithSlots("slots = [[\"\"]]\n"), 4, 9,
            "раса может дать пустое имя"},

        // Control characters and what is not UTF-8.
        {"a tab by its escape", raceWithSlots("slots = [[\"Бор\\t\"]]\n"), 4, 11,
            "в тексте управляющий символ U+0009"},
        {"a tab as it stands", raceWithSlots("slots = [[\"Бо\tр\"]]\n"), 4, 11,
            "в тексте управляющий символ U+0009"},
        {"a line break in a caption", race(id, "caption = \"Гно\\nмы\"\n", slots), 3, 11,
            "в тексте управляющий символ U+000A"},
        {"a bell in a nickname", raceWith("nicknames = [\" Бородатый\\u0007\"]\n"), 5, 14,
            "в тексте управляющий символ U+0007"},
        {"DEL", raceWithSlots("slots = [[\"Бор\\u007F\"]]\n"), 4, 11, "в тексте управляющий символ U+007F"},
        {"a C1 control", raceWithSlots("slots = [[\"Бор\\u0085\"]]\n"), 4, 11,
            "в тексте управляющий символ U+0085"},
        {"a byte of another code page in a comment", "# \xC3\xEE\xEC\xFB\n" + raceWith(""), 1, 3,
            "файл не в кодировке UTF-8 (байт 0xC3)"},
        {"a letter cut short at the end", raceWith("# Гн\xD0"), 5, 5,
            "файл не в кодировке UTF-8 (байт 0xD0)"},
        {"an overlong slash", raceWithSlots("slots = [[\"\xC0\xAF\"]]\n"), 4, 12,
            "файл не в кодировке UTF-8 (байт 0xC0)"},

        // Nicknames follow the name directly.
        {"a nickname without its space", raceWith("nicknames = [\" Крепкий\", \"Бородатый\"]\n"), 5, 26,
            "прозвище «Бородатый» должно начинаться с пробела"},
        {"a female nickname without its space",
            raceWith("nicknames = { male = [\" Б\"], female = [\"Ж\"] }\n"), 5, 40,
            "прозвище «Ж» должно начинаться с пробела"},

        // Two races of one name.
        {"an id twice", raceWith("") + race(id, "caption = \"Тролли\"\n", slots), 6, 6,
            "id «dwarves» уже есть у расы в строке 1"},
        {"a caption twice in other letters",
            raceWith("") + race("id = \"trolls\"\n", "caption = \"ГНОМЫ\"\n", slots), 7, 11,
            "название «ГНОМЫ» уже есть у расы в строке 1"},
        {"a caption twice in other letters of another alphabet",
            race(id, "caption = \"Élan\"\n", slots)
                + race("id = \"trolls\"\n", "caption = \"élan\"\n", slots),
            7, 11, "название «élan» уже есть у расы в строке 1"},
        {"a caption that is another race's id",
            raceWith("") + race("id = \"trolls\"\n", "caption = \"Dwarves\"\n", slots), 7, 11,
            "название «Dwarves» уже служит id расы в строке 1"},
        {"an id that is another race's caption",
            race(id, "caption = \"Trolls\"\n", slots)
                + race("id = \"trolls\"\n", "caption = \"Тролли\"\n", slots),
            6, 6, "id «trolls» уже служит названием расы в строке 1"},

        // Ids as --race takes them.
        {"an id with a capital", race("id = \"Dwarves\"\n", caption, slots), 2, 6, "id «Dwarves» не годится"},
        {"an id in Cyrillic", race("id = \"гномы\"\n", caption, slots), 2, 6, "id «гномы» не годится"},
        {"an empty id", race("id = \"\"\n", caption, slots), 2, 6, "id «» не годится"},
        {"an id with a space", race("id = \"iron dwarves\"\n", caption, slots), 2, 6,
            "id «iron dwarves» не годится"},
        {"an id of 33 letters", race("id = \"" + std::string(33, 'd') + "\"\n", caption, slots), 2, 6,
            "id «ddddddddddddddddddddddddddddddddd» не годится"},
        {"an empty caption", race(id, "caption = \"\"\n", slots), 3, 11, "название расы пусто"},

        // Texts that look empty, or read otherwise than they are.
        {"a caption of spaces alone", race(id, "caption = \"   \"\n", slots), 3, 11,
            "название расы «   » выглядит пустым"},
        {"a caption of a space and a zero-width space", race(id, "caption = \" \\u200B\"\n", slots), 3, 11,
            "название расы « \u200B» выглядит пустым"},
        {"a nickname that is a space alone", raceWith("nicknames = [\" Бородатый\", \" \"]\n"), 5, 28,
            "прозвище « » — один пробел без слова"},
        {"entries of zero-width characters in every slot",
            raceWithSlots(
                "slots = [[\"\\u200B\\u200C\", \"Бор\"], [\"\\u2060\", \"ин\"], [\"\\uFEFF\\u200D\"]]\n"),
            4, 9, "раса может дать пустое имя"},
        {"a right-to-left override in a caption", race(id, "caption = \"Гн\\u202Eомы\"\n", slots), 3, 11,
            "в тексте знак, который меняет порядок письма или разрывает строку, U+202E"},
        {"a left-to-right embedding in an entry", raceWithSlots("slots = [[\"\\u202AБор\"]]\n"), 4, 11,
            "в тексте знак, который меняет порядок письма или разрывает строку, U+202A"},
        {"a first-strong isolate in a nickname", raceWith("nicknames = [\" Бо\\u2068р\"]\n"), 5, 14,
            "в тексте знак, который меняет порядок письма или разрывает строку, U+2068"},
        {"a pop directional isolate as it stands", raceWithSlots("slots = [[\"Бор\xE2\x81\xA9\"]]\n"), 4, 11,
            "в тексте знак, который меняет порядок письма или разрывает строку, U+2069"},
        {"a line separator", raceWith("nicknames = [\" Бо\\u2028р\"]\n"), 5, 14,
            "в тексте знак, который меняет порядок письма или разрывает строку, U+2028"},
        {"a paragraph separator", race(id, "caption = \"Гн\\u2029омы\"\n", slots), 3, 11,
            "в тексте знак, который меняет порядок письма или разрывает строку, U+2029"},

        // The user's text in a message, shown on one line.
        {"an id with a C1 control", race("id = \"dw\\u0085arves\"\n", caption, slots), 2, 6,
            "id «dw\\u0085arves» не годится"},
        {"a key with an escape and a C1 control", "\"a\\u001Bb\\u009B\" = 1\n" + raceWith(""), 1, 1,
            "неизвестный ключ «a\\x1Bb\\u009B»"},
        {"a key with a right-to-left override", "\"a\\u202Eb\" = 1\n" + raceWith(""), 1, 1,
            "неизвестный ключ «a\\u202Eb»"},

        // The limits.
        {"a text of 65 bytes", raceWithSlots("slots = [[\"" + repeated("Б", 32) + "!\"]]\n"), 4, 11,
            "текст «ББББББББББББББББББББББББББББББББ!» длиннее 64 байт"},
        {"a caption of 65 bytes", race(id, "caption = \"" + repeated("Г", 32) + "!\"\n", slots), 3, 11,
            "текст «ГГГГГГГГГГГГГГГГГГГГГГГГГГГГГГГГ!» длиннее 64 байт"},
        {"a nickname of 65 bytes", raceWith("nicknames = [\" " + repeated("Б", 32) + "\"]\n"), 5, 14,
            "текст « ББББББББББББББББББББББББББББББББ» длиннее 64 байт"},
        {"9 slots", raceWithSlots("slots = [" + repeated("[\"а\"]", 9, ", ") + "]\n"), 4, 66,
            "ячеек больше 8"},
        {"65 races", races(65), 257, 1, "рас больше 64"},
        {"65,537 entries in a slot", raceWithSlots("slots = [[" + repeated("\"а\"", 65537, ", ") + "]]\n"), 4,
            11 + 5 * 65536, "в ячейке больше 65536 записей"},
        {"65,537 nicknames", raceWith("nicknames = [" + repeated("\" а\"", 65537, ", ") + "]\n"), 5,
            14 + 6 * 65536, "прозвищ в списке больше 65536"},
        {"a file past 1 MiB", FileOfLines(1025), 1025, 1, "файл рецептов больше 1 МиБ"},
        // The parser goes a call deeper for each part of a key and each value
        // nested in another, so that depth is bounded well below the stack's.
        {"a key of 200,000 parts", repeated("x.", 200000) + "y = 1\n", 1, 34,
            "это не TOML: в ключе или в названии таблицы больше 16 частей через точку"},
        {"a table header of 17 parts", tableHeader(repeated("x", 17, ".")) + raceWith(""), 1, 35,
            "это не TOML: в ключе или в названии таблицы больше 16 частей через точку"},
        // At the limits the parser reads the text, and the recipe's rules refuse it.
        {"slots nested 16 deep",
            raceWithSlots("slots = " + repeated("[", 16) + "\"а\"" + repeated("]", 16) + "\n"), 4, 11,
            "запись должна быть строкой или таблицей вида { text = \"на\", female = true }, а не массивом"},
        {"a table header of 16 parts", tableHeader(repeated("x", 16, ".")) + raceWith(""), 1, 2,
            "неизвестный ключ «x»"},
        {"slots nested 17 deep",
            raceWithSlots("slots = " + repeated("[", 17) + "\"а\"" + repeated("]", 17) + "\n"), 4, 26,
            "это не TOML: массивы и таблицы в фигурных скобках вложены друг в друга глубже 16 уровней"},

        // Of two faults, the first in the file is told.
        {"two faults", race("id = 5\n", "caption = true\n", slots), 2, 6,
            "значение «id» должно быть строкой"},
        {"two faults, the later race first in the table",
            raceWith("") + race("id = \"r2\"\n", caption, "slots = []\n"), 7, 11,
            "название «Гномы» уже есть у расы в строке 1"},
    };
    // The reference stays good until the program's statics are destroyed, so callers may keep it,
    // or pointers to its rows, without copying the large texts.
    return refused;
}
