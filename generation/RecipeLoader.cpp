// The rules of a recipe file and the messages that tell a broken one, in one
// place. The only code of the engine that uses toml++: a program that reads no
// recipe files links none of it.
#define TOML_EXCEPTIONS 0
#define TOML_ENABLE_FORMATTERS 0
#define TOML_ENABLE_WINDOWS_COMPAT 0
// The parser goes a call deeper for each part of a key and each array or
// table nested in another. A recipe needs three of each at most; sixteen
// keep every file within a few hundred calls, which the smallest stack it
// runs on, a browser's for the WebAssembly, holds many times over.
// toml++ counts the value innermost too, so that sixteen arrays or tables
// nested in one another, holding a text, are seventeen values.
#define TOML_MAX_DOTTED_KEYS_DEPTH 16
#define TOML_MAX_NESTED_VALUES 17
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
// The parser is the library's own, compiled with settings of its own, so its
// names stand in the library's namespace: a program that uses toml++ itself,
// and links the library, keeps a parser apart that never meets this one.
#define toml skaldrun::toml
#include <toml++/toml.h>
#undef toml

#include "RecipeStore.h"
#include "Utf8.h"

namespace skaldrun {
namespace {

// A position in the file, ordered by line and then by column, so that 3:9 comes before 4:1. Reader
// relies on this order to find the earliest refusal.
struct Place {
    int line;
    int column;
    friend bool operator<(Place a, Place b)
    {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    }
};

Place placeOf(const toml::source_region& region)
{
    return {static_cast<int>(region.begin.line), static_cast<int>(region.begin.column)};
}
Place placeOf(const toml::node& node)
{
    return placeOf(node.source());
}

// The line and column of a byte of the text, counted as the parser counts
// them: lines from 1, columns from 1 in code points.
Place placeOfByte(std::string_view text, std::size_t offset)
{
    Place place{1, 1};
    for (std::size_t at = 0; at < offset;) {
        if (text[at] == '\n') {
            ++place.line;
            place.column = 1;
            ++at;
            continue;
        }
        // A byte that starts no valid code point still has to be stepped over, or the loop would
        // not end; it counts as one column.
        if (!NextCodePoint(text, at))
            ++at;
        ++place.column;
    }
    return place;
}

// toml++'s words for the mistakes people make most, in Russian: the start of
// its description, and what to say instead. Any other is told in its own
// words, less the names of its macros.
struct ParserWords {
    std::string_view english;
    std::string_view russian;
};
constexpr ParserWords parserWords[] = {
    {"Error while parsing value: could not determine value type",
        "значение не распознано: текст пишется в двойных кавычках, например caption = \"Гномы\""},
    {"Error while parsing inline table: expected key or closing '}', saw '\\n'",
        "таблица в фигурных скобках должна уместиться на одной строке: допишите её до «}» здесь или опишите "
        "её под заголовком, например [race.nicknames]"},
    {"Error while parsing inline table: expected comma or closing '}', saw '\\n'",
        "таблица в фигурных скобках должна уместиться на одной строке: допишите её до «}» здесь или опишите "
        "её под заголовком, например [race.nicknames]"},
    {"Error while parsing array: encountered end-of-file", "файл кончился, а массив не закрыт: допишите «]»"},
    {"Error while parsing string: encountered end-of-file",
        "файл кончился, а строка не закрыта: допишите «\"»"},
    {"Error while parsing string: unescaped control characters",
        "строка не закрыта или в ней управляющий символ: закройте её кавычкой «\"» на той же строке"},
    {"Error while parsing inline table: encountered end-of-file",
        "файл кончился, а таблица в фигурных скобках не закрыта: допишите «}»"},
    {"encountered end-of-file", "файл кончился посреди записи: допишите её"},
    {"Error while parsing value: exceeded maximum nested value depth",
        "массивы и таблицы в фигурных скобках вложены друг в друга глубже 16 уровней: упростите запись"},
    {"Error while parsing key: exceeded maximum dotted keys depth",
        "в ключе или в названии таблицы больше 16 частей через точку: сократите его"},
};

// What the parser says of a text it cannot read, in Russian where it can be.
std::string parserMessage(std::string_view description)
{
    for (const ParserWords& words : parserWords)
        if (description.find(words.english) != std::string_view::npos)
            return "это не TOML: " + std::string(words.russian);
    std::string told(description);
    if (const std::size_t macro = told.find(" (TOML_"); macro != std::string::npos)
        told.erase(macro, told.find(')', macro) + 1 - macro);
    return "это не TOML, исправьте запись здесь (" + Escaped(told) + ")";
}

// What a value is, as in "должно быть строкой, а не …".
std::string kindOf(const toml::node& node)
{
    // The words are in the instrumental case, to fit after "а не" in the messages of Reader.
    switch (node.type()) {
    case toml::node_type::string: return "строкой";
    case toml::node_type::integer: return "целым числом";
    case toml::node_type::floating_point: return "дробным числом";
    case toml::node_type::boolean: return "логическим значением";
    case toml::node_type::date: return "датой";
    case toml::node_type::time: return "временем";
    case toml::node_type::date_time: return "датой и временем";
    case toml::node_type::array: return "массивом";
    case toml::node_type::table: return "таблицей";
    case toml::node_type::none: break;
    }
    return "ничем";
}

// One slot entry as read. The text is a view into the parsed document, which must outlive the
// draft.
struct EntryDraft {
    std::string_view text;
    bool female = false;
};

// A race as the file gives it, checked; its texts still stand in the parsed document.
struct RaceDraft {
    Place at{};
    // Stays empty when the key is missing or its value was refused. idAt has a meaning only
    // together with a text here; the same holds for caption and captionAt.
    std::string_view id;
    Place idAt{};
    std::string_view caption;
    Place captionAt{};
    std::vector<std::vector<EntryDraft>> slots;
    NicknameRule nicknameRule = NicknameRule::None;
    std::vector<std::string_view> nicknames;  // the male ones of a gendered rule
    std::vector<std::string_view> femaleNicknames;
};

// Whether every character of a text takes no room on the screen.
bool takesNoRoom(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> c = NextCodePoint(text, at);
        if (!c || !IsZeroWidth(*c))
            return false;
    }
    return true;
}

// Whether a text shows nothing: spaces and characters that take no room alone.
bool looksEmpty(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> c = NextCodePoint(text, at);
        if (!c || !(*c == U' ' || *c == 0xA0 || IsZeroWidth(*c)))
            return false;
    }
    return true;
}

// Reads the parsed document race by race. Every rule is checked where it
// applies, and of all that is wrong the file's first place is told, as a
// compiler tells its first error.
class Reader {
public:
    // A missing key is told only when nothing else is wrong: an unknown key
    // or one written in the wrong table is most likely the missing one.
    enum class Rank { Wrong, Missing };

    void refuse(Place place, std::string message, Rank rank = Rank::Wrong)
    {
        if (!first_ || rank < first_->rank || (rank == first_->rank && place < first_->place))
            first_ = Refusal{place, rank, std::move(message)};
        ++refusals_;
    }
    void refuse(const toml::node& node, std::string message) { refuse(placeOf(node), std::move(message)); }
    void refuseMissing(Place place, std::string message) { refuse(place, std::move(message), Rank::Missing); }

    struct Refusal {
        Place place;
        Rank rank;
        std::string message;
    };
    // Empty when nothing was refused; only then may the drafts be stored.
    const std::optional<Refusal>& first() const { return first_; }

    std::vector<RaceDraft> readBook(const toml::table& root)
    {
        const toml::node* races = nullptr;
        for (auto&& [key, value] : root) {
            if (key.str() == "race")
                races = &value;
            else
                refuse(placeOf(key.source()),
                    "неизвестный ключ " + Quoted(key.str())
                        + ": в файле рецептов бывают только расы, каждая под заголовком [[race]]");
        }
        if (races == nullptr) {
            refuseMissing(Place{1, 1}, std::string(NoRacesMessage));
            return {};
        }
        const toml::array* list = races->as_array();
        if (list == nullptr || list->empty() || !list->is_array_of_tables()) {
            refuse(*races, "«race» должен быть списком рас: опишите каждую расу под заголовком [[race]]");
            return {};
        }
        std::vector<RaceDraft> book;
        for (const toml::node& race : *list) {
            if (book.size() == MaxRaces) {
                refuse(race,
                    "рас больше " + std::to_string(MaxRaces) + ": оставьте в файле не больше "
                        + std::to_string(MaxRaces));
                break;
            }
            book.push_back(readRace(*race.as_table()));
        }
        checkNamesApart(book);
        return book;
    }

private:
    static constexpr std::array<std::string_view, 4> raceKeys{"id", "caption", "slots", "nicknames"};

    RaceDraft readRace(const toml::table& table)
    {
        RaceDraft race;
        race.at = placeOf(table);
        const auto [id, caption, slots, nicknames] = readKeys(table, raceKeys, "расы");
        if (id != nullptr)
            readId(*id, race);
        else
            refuseMissing(race.at, "у расы нет ключа «id»: добавьте его, например id = \"dwarves\"");
        if (caption != nullptr)
            readCaption(*caption, race);
        else
            refuseMissing(race.at, "у расы нет ключа «caption»: добавьте его, например caption = \"Гномы\"");
        if (slots != nullptr)
            readSlots(*slots, race);
        else
            refuseMissing(race.at,
                "у расы нет ключа «slots»: добавьте его, например slots = [[\"Бор\", \"Гим\"], [\"ин\"]]");
        if (nicknames != nullptr)
            readNicknames(*nicknames, race);
        return race;
    }

    // The value of each of a table's keys named in `names`, nullptr for one
    // that is missing; any other key is refused as unknown. A key of the race
    // met in a table written under a header of its own, `header`, is one that
    // TOML put there because it stands after that header.
    template <std::size_t N>
    std::array<const toml::node*, N> readKeys(const toml::table& table,
        const std::array<std::string_view, N>& names, std::string_view owner, std::string_view header = {})
    {
        std::array<const toml::node*, N> values{};
        for (auto&& [key, value] : table) {
            const auto known = std::find(names.begin(), names.end(), key.str());
            if (known != names.end()) {
                values[static_cast<std::size_t>(known - names.begin())] = &value;
                continue;
            }
            std::string listed;
            for (std::size_t i = 0; i < N; ++i)
                listed += (i == 0 ? "" : i + 1 == N ? " и " : ", ") + std::string(names[i]);
            std::string message = "неизвестный ключ " + Quoted(key.str()) + ": у " + std::string(owner)
                + " бывают только ключи " + listed;
            const bool ofTheRace = std::find(raceKeys.begin(), raceKeys.end(), key.str()) != raceKeys.end();
            if (!header.empty() && !table.is_inline() && ofTheRace)
                message += "; ключ, записанный после заголовка " + std::string(header)
                    + ", принадлежит этой таблице: перенесите " + Quoted(key.str()) + " выше заголовка";
            refuse(placeOf(key.source()), std::move(message));
        }
        return values;
    }

    void readId(const toml::node& node, RaceDraft& race)
    {
        const auto* value = node.as_string();
        if (value == nullptr) {
            refuse(node, "значение «id» должно быть строкой, а не " + kindOf(node));
            return;
        }
        const std::string_view id = value->get();
        const bool fits = !id.empty() && id.size() <= MaxIdLength
            && id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string_view::npos;
        if (!fits) {
            refuse(node,
                "id " + Quoted(id) + " не годится: пишите от 1 до " + std::to_string(MaxIdLength)
                    + " знаков из строчных латинских букв a–z, цифр 0–9 и «-»");
            return;
        }
        race.id = id;
        race.idAt = placeOf(node);
    }

    void readCaption(const toml::node& node, RaceDraft& race)
    {
        std::string_view caption;
        if (!readText(node, "значение «caption» должно быть строкой", caption))
            return;
        if (caption.empty()) {
            refuse(node, "название расы пусто: напишите его так, как его покажет окно");
            return;
        }
        if (looksEmpty(caption)) {
            refuse(node,
                "название расы " + Quoted(caption)
                    + " выглядит пустым: в нём одни пробелы или невидимые знаки; напишите его так, как его "
                      "покажет "
                      "окно");
            return;
        }
        race.caption = caption;
        race.captionAt = placeOf(node);
    }

    void readSlots(const toml::node& node, RaceDraft& race)
    {
        const toml::array* slots = node.as_array();
        if (slots == nullptr) {
            refuse(node,
                "значение «slots» должно быть массивом ячеек, например [[\"Бор\", \"Гим\"], [\"ин\"]], а не "
                    + kindOf(node));
            return;
        }
        if (slots->empty()) {
            refuse(node, "в «slots» нет ни одной ячейки: добавьте хотя бы одну, например [\"Бор\", \"Гим\"]");
            return;
        }
        const int refusedBefore = refusals_;
        for (const toml::node& slot : *slots) {
            if (race.slots.size() == MaxSlots) {
                refuse(slot,
                    "ячеек больше " + std::to_string(MaxSlots) + ": оставьте у расы не больше "
                        + std::to_string(MaxSlots));
                break;
            }
            race.slots.push_back(readSlot(slot));
        }
        if (refusals_ != refusedBefore)
            return;
        // An entry of characters that take no room gives a name that looks empty.
        bool everySlotHasAnEmptyEntry = true;
        for (const std::vector<EntryDraft>& slot : race.slots) {
            bool hasEmpty = false;
            for (const EntryDraft& entry : slot)
                hasEmpty = hasEmpty || entry.text.empty() || takesNoRoom(entry.text);
            everySlotHasAnEmptyEntry = everySlotHasAnEmptyEntry && hasEmpty;
        }
        if (everySlotHasAnEmptyEntry)
            refuse(node,
                "раса может дать пустое имя: в каждой её ячейке есть пустая запись \"\" или запись из одних "
                "невидимых знаков; уберите такие записи хотя бы из одной ячейки");
    }

    std::vector<EntryDraft> readSlot(const toml::node& node)
    {
        std::vector<EntryDraft> entries;
        const toml::array* list = node.as_array();
        if (list == nullptr) {
            refuse(node,
                "ячейка должна быть массивом записей, например [\"Бор\", \"Гим\"], а не " + kindOf(node));
            return entries;
        }
        // An empty slot could not be drawn from: the draw needs a table of at least one entry.
        if (list->empty()) {
            refuse(node, "ячейка пуста: добавьте в неё хотя бы одну запись");
            return entries;
        }
        for (const toml::node& entry : *list) {
            if (entries.size() == MaxTableEntries) {
                refuse(entry,
                    "в ячейке больше " + std::to_string(MaxTableEntries) + " записей: оставьте не больше "
                        + std::to_string(MaxTableEntries));
                break;
            }
            // The entry is added even when it was refused, so the count against MaxTableEntries
            // follows the places in the file.
            entries.push_back(readEntry(entry));
        }
        return entries;
    }

    EntryDraft readEntry(const toml::node& node)
    {
        EntryDraft entry;
        if (node.is_string()) {
            readText(node, "", entry.text);
            return entry;
        }
        const toml::table* table = node.as_table();
        if (table == nullptr) {
            refuse(node,
                "запись должна быть строкой или таблицей вида { text = \"на\", female = true }, а не "
                    + kindOf(node));
            return entry;
        }
        const auto [text, female]
            = readKeys(*table, std::array<std::string_view, 2>{"text", "female"}, "записи");
        if (text != nullptr)
            readText(*text, "значение «text» должно быть строкой", entry.text);
        else
            refuseMissing(placeOf(node),
                "у записи нет ключа «text»: напишите, например, { text = \"на\", female = true }");
        if (female != nullptr) {
            if (const auto* mark = female->as_boolean())
                entry.female = mark->get();
            else
                refuse(*female, "значение «female» должно быть true или false, а не " + kindOf(*female));
        }
        return entry;
    }

    void readNicknames(const toml::node& node, RaceDraft& race)
    {
        if (node.is_array()) {
            race.nicknameRule = NicknameRule::Single;
            race.nicknames = readNicknameList(node, "nicknames");
            return;
        }
        const toml::table* table = node.as_table();
        if (table == nullptr) {
            refuse(node,
                "значение «nicknames» должно быть массивом прозвищ или таблицей "
                "{ male = […], female = […] }, а не "
                    + kindOf(node));
            return;
        }
        race.nicknameRule = NicknameRule::Gendered;
        const auto [male, female] = readKeys(
            *table, std::array<std::string_view, 2>{"male", "female"}, "прозвищ по роду", "[race.nicknames]");
        if (male != nullptr)
            race.nicknames = readNicknameList(*male, "male");
        else
            refuseMissing(placeOf(node),
                "у прозвищ нет ключа «male»: по роду прозвища задают оба списка, male и female");
        if (female != nullptr)
            race.femaleNicknames = readNicknameList(*female, "female");
        else
            refuseMissing(placeOf(node),
                "у прозвищ нет ключа «female»: по роду прозвища задают оба списка, male и female");
    }

    std::vector<std::string_view> readNicknameList(const toml::node& node, std::string_view key)
    {
        std::vector<std::string_view> list;
        const toml::array* array = node.as_array();
        if (array == nullptr) {
            refuse(node, "значение " + Quoted(key) + " должно быть массивом прозвищ, а не " + kindOf(node));
            return list;
        }
        if (array->empty()) {
            refuse(
                node, "список прозвищ пуст: добавьте хотя бы одно прозвище или уберите ключ " + Quoted(key));
            return list;
        }
        for (const toml::node& nickname : *array) {
            if (list.size() == MaxTableEntries) {
                refuse(nickname,
                    "прозвищ в списке больше " + std::to_string(MaxTableEntries) + ": оставьте не больше "
                        + std::to_string(MaxTableEntries));
                break;
            }
            std::string_view text;
            if (!readText(nickname, "прозвище должно быть строкой", text))
                continue;
            if (text.starts_with(' ') && looksEmpty(text))
                refuse(nickname,
                    "прозвище " + Quoted(text)
                        + " — один пробел без слова: напишите прозвище после пробела, например \" "
                          "Бородатый\"");
            else if (!text.starts_with(' '))
                refuse(nickname,
                    "прозвище " + Quoted(text)
                        + " должно начинаться с пробела, ведь оно пишется сразу за именем: \" "
                        + std::string(text) + "\"");
            list.push_back(text);
        }
        return list;
    }

    // A string of at most MaxTextBytes bytes of UTF-8 without control
    // characters. `notAString` begins the message for any other value; an
    // entry of a slot, which may also be a table, passes none.
    bool readText(const toml::node& node, std::string_view notAString, std::string_view& text)
    {
        const auto* value = node.as_string();
        if (value == nullptr) {
            refuse(node, std::string(notAString) + ", а не " + kindOf(node));
            return false;
        }
        const std::string_view candidate = value->get();
        for (std::size_t at = 0; at < candidate.size();) {
            const std::optional<char32_t> codePoint = NextCodePoint(candidate, at);
            if (!codePoint) {
                refuse(node, "текст не в UTF-8: сохраните файл в кодировке UTF-8");
                return false;
            }
            if (IsControl(*codePoint) || ReordersOrBreaks(*codePoint)) {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*codePoint));
                refuse(node,
                    std::string(IsControl(*codePoint) ? "в тексте управляющий символ "
                                                      : "в тексте знак, который меняет порядок письма или "
                                                        "разрывает строку, ")
                        + code + ": уберите его");
                return false;
            }
        }
        if (candidate.size() > MaxTextBytes) {
            refuse(node,
                "текст " + Quoted(candidate) + " длиннее " + std::to_string(MaxTextBytes)
                    + " байт UTF-8: сократите его");
            return false;
        }
        text = candidate;
        return true;
    }

    // --race takes an id or a caption in any letter case, so no two races may
    // share one, nor may one race's id be another's caption.
    void checkNamesApart(const std::vector<RaceDraft>& book)
    {
        struct Names {
            std::string id;
            std::string caption;
        };
        std::vector<Names> folded;
        for (const RaceDraft& race : book)
            folded.push_back({std::string(race.id), FoldCase(race.caption)});
        for (std::size_t later = 0; later < book.size(); ++later) {
            for (std::size_t earlier = 0; earlier < later; ++earlier) {
                const Names& a = folded[later];
                const Names& b = folded[earlier];
                const std::string where = std::to_string(book[earlier].at.line);
                if (!a.id.empty() && a.id == b.id)
                    refuse(book[later].idAt,
                        "id " + Quoted(book[later].id) + " уже есть у расы в строке " + where
                            + ": дайте этой расе другой");
                if (!a.caption.empty() && a.caption == b.caption)
                    refuse(book[later].captionAt,
                        "название " + Quoted(book[later].caption) + " уже есть у расы в строке " + where
                            + " (строчные и заглавные буквы не различаются): дайте этой расе другое");
                if (!a.id.empty() && a.id == b.caption)
                    refuse(book[later].idAt,
                        "id " + Quoted(book[later].id) + " уже служит названием расы в строке " + where
                            + ": --race не отличит одну от другой");
                if (!a.caption.empty() && a.caption == b.id)
                    refuse(book[later].captionAt,
                        "название " + Quoted(book[later].caption) + " уже служит id расы в строке " + where
                            + ": --race не отличит одну от другой");
            }
        }
    }

    std::optional<Refusal> first_;
    int refusals_ = 0;
};

// The checked races in a store of their own, which no longer needs the document.
std::shared_ptr<const RecipeStore> store(const std::vector<RaceDraft>& book)
{
    auto stored = std::make_shared<RecipeStore>();
    std::size_t textBytes = 0;
    std::size_t entries = 0;
    std::size_t nicknames = 0;
    std::size_t slots = 0;
    for (const RaceDraft& race : book) {
        textBytes += race.id.size() + race.caption.size();
        slots += race.slots.size();
        for (const std::vector<EntryDraft>& slot : race.slots) {
            entries += slot.size();
            for (const EntryDraft& entry : slot)
                textBytes += entry.text.size();
        }
        for (const auto* list : {&race.nicknames, &race.femaleNicknames}) {
            nicknames += list->size();
            for (std::string_view text : *list)
                textBytes += text.size();
        }
    }
    // Reserved in full, so that nothing moves while the tables point into it.
    stored->texts.reserve(textBytes + MaxTextBytes);
    stored->entries.reserve(entries);
    stored->nicknames.reserve(nicknames);
    stored->slots.reserve(slots);
    stored->races.reserve(book.size());

    auto keep = [&](std::string_view text) {
        const char* bytes = stored->texts.data() + stored->texts.size();
        stored->texts.insert(stored->texts.end(), text.begin(), text.end());
        return TableText{bytes, static_cast<std::uint8_t>(text.size())};
    };
    auto keepList = [&](const std::vector<std::string_view>& list) {
        const std::size_t first = stored->nicknames.size();
        for (std::string_view text : list)
            stored->nicknames.push_back(keep(text));
        return NicknameTable(stored->nicknames.data() + first, list.size());
    };
    for (const RaceDraft& race : book) {
        const std::size_t firstSlot = stored->slots.size();
        for (const std::vector<EntryDraft>& slot : race.slots) {
            const std::size_t firstEntry = stored->entries.size();
            for (const EntryDraft& entry : slot)
                stored->entries.push_back({keep(entry.text), entry.female});
            stored->slots.emplace_back(stored->entries.data() + firstEntry, slot.size());
        }
        const NicknameTable male = keepList(race.nicknames);
        const NicknameTable female = keepList(race.femaleNicknames);
        const std::span<const SyllableTable> slots(stored->slots.data() + firstSlot, race.slots.size());
        const NameRecipe recipe{slots, race.nicknameRule, male, female, LongestName(slots, male, female)};
        stored->races.push_back({keep(race.id).view(), keep(race.caption).view(), recipe});
    }
    stored->texts.insert(stored->texts.end(), MaxTextBytes, '\0');
    return stored;
}

}  // namespace

LoadedRecipes LoadRecipes(std::string_view text, std::string_view fileName)
{
    auto refused = [&](Place place, std::string message) {
        return LoadedRecipes{
            nullptr, RecipeError{std::string(fileName), place.line, place.column, std::move(message)}};
    };
    if (text.size() > MaxRecipeFileBytes)
        return refused(placeOfByte(text, MaxRecipeFileBytes),
            "файл рецептов больше 1 МиБ (" + std::to_string(MaxRecipeFileBytes) + " байт): сократите его");
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (!NextCodePoint(text, at)) {
            char byte[8];
            std::snprintf(
                byte, sizeof byte, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(text[start])));
            return refused(placeOfByte(text, start),
                std::string("файл не в кодировке UTF-8 (байт ") + byte + "): сохраните его в UTF-8");
        }
    }

    const toml::parse_result parsed = toml::parse(text);
    if (!parsed) {
        const toml::parse_error& error = parsed.error();
        return refused(placeOf(error.source()), parserMessage(error.description()));
    }

    Reader reader;
    const std::vector<RaceDraft> book = reader.readBook(parsed.table());
    if (const auto& refusal = reader.first())
        return refused(refusal->place, refusal->message);
    return LoadedRecipes{store(book), std::nullopt};
}

// Here rather than with the rest of the book, so that a program that reads
// no recipe file links none of the loader.
RecipeBook::RecipeBook(std::string_view text, std::string_view fileName)
{
    LoadedRecipes loaded = LoadRecipes(text, fileName);
    if (loaded.error) {
        auto refused = std::make_shared<Contents>();
        refused->error = std::move(loaded.error);
        contents_ = std::move(refused);
        return;
    }
    contents_ = BookContents(loaded.store->races, loaded.store);
}

}  // namespace skaldrun
