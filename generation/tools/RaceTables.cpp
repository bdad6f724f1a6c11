// race_tables RECIPES.toml HEADER LIST: writes the races of a recipe file as
// the engine's constant tables, a header of C++ that the build compiles in,
// and as a list of the races, one a line: the id, a tab, the caption. The
// file is read by the engine's own loader, so a book that it refuses stops
// the build with the loader's message.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "CaseFold.h"
#include "RecipeStore.h"
#include "Utf8.h"

namespace {

using namespace skaldrun;

// A C++ string literal of a text that the loader let through: UTF-8 without
// control characters, so only the quote and the backslash need escaping.
std::string literal(std::string_view text)
{
    std::string written = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            written += '\\';
        written += c;
    }
    return written + "\"";
}

// The texts of the tables, each written once: a text that already stands in
// the store, whole or inside another, points there. The page downloads the
// tables, so every byte saved counts.
class TextStore {
public:
    explicit TextStore(const RecipeStore& store)
    {
        for (const SyllableEntry& entry : store.entries)
            place(entry.text);
        for (const NicknameText& nickname : store.nicknames)
            place(nickname);
    }

    // The store, then the padding that the engine copies past its last text.
    std::size_t size() const { return bytes_.size() + MaxTextBytes; }
    std::string_view bytes() const { return bytes_; }

    std::string at(std::string_view text) const
    {
        std::ostringstream written;
        written << "{Texts + " << bytes_.find(text) << ", " << text.size() << '}';
        return written.str();
    }

private:
    void place(std::string_view text)
    {
        if (bytes_.find(text) == std::string::npos)
            bytes_ += text;
    }

    std::string bytes_;
};

std::string nicknameRule(NicknameRule rule)
{
    switch (rule) {
    case NicknameRule::Gendered: return "NicknameRule::Gendered";
    case NicknameRule::Single: return "NicknameRule::Single";
    case NicknameRule::None: break;
    }
    return "NicknameRule::None";
}

template <typename Element>
std::string span(const std::vector<Element>& all, std::span<const Element> part, std::string_view array)
{
    if (part.empty())
        return "{}";
    std::ostringstream written;
    written << '{' << array << " + " << part.data() - all.data() << ", " << part.size() << '}';
    return written.str();
}

std::string header(const RecipeStore& store, std::string_view source)
{
    std::ostringstream out;
    out << "// The built-in races, made by the build from " << source << ":\n"
        << "// change that file, not this one.\n"
        << "#pragma once\n\n#include \"Engine.h\"\n\nnamespace skaldrun::builtin {\n\n";

    const TextStore texts(store);
    out << "inline constexpr char Texts[" << texts.size() << "] =";
    const std::string_view bytes = texts.bytes();
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = std::min(bytes.size(), at + 60);
        // Lines break between letters, never inside one.
        while (end < bytes.size() && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80)
            --end;
        out << "\n    " << literal(bytes.substr(at, end - at));
        at = end;
    }
    out << ";\n\n";

    out << "inline constexpr SyllableEntry Entries[] = {\n";
    for (const SyllableEntry& entry : store.entries)
        out << "    {" << texts.at(entry.text) << (entry.femaleMark ? ", FemaleMark" : "") << "},  // "
            << literal(entry.text) << "\n";
    out << "};\n\ninline constexpr NicknameText Nicknames[] = {\n";
    for (const NicknameText& nickname : store.nicknames)
        out << "    " << texts.at(nickname) << ",  // " << literal(nickname) << "\n";
    out << "};\n\ninline constexpr SyllableTable Slots[] = {\n";
    for (const SyllableTable& slot : store.slots)
        out << "    {Entries + " << slot.data() - store.entries.data() << ", " << slot.size() << "},\n";
    out << "};\n\n// In the order of the file, which gives the race codes from 1 on.\n"
        << "inline constexpr RaceDefinition Races[] = {\n";
    for (const RaceDefinition& race : store.races)
        out << "    {" << literal(race.id) << ", " << literal(race.caption) << ", {"
            << span(store.slots, race.recipe.slots, "Slots") << ", " << nicknameRule(race.recipe.nicknameRule)
            << ", " << span(store.nicknames, race.recipe.nicknames, "Nicknames") << ", "
            << span(store.nicknames, race.recipe.femaleNicknames, "Nicknames") << ", "
            << race.recipe.longestName << "}},\n";
    out << "};\n\ninline constexpr RaceName Names[] = {\n";
    for (std::size_t i = 0; i < store.races.size(); ++i)
        out << "    {static_cast<RaceCode>(" << i + 1 << "), " << literal(store.races[i].id) << ", "
            << literal(store.races[i].caption) << ", "
            << (HasFemaleEntries(store.races[i].recipe) ? "true" : "false") << "},\n";
    out << "};\n\n}  // namespace skaldrun::builtin\n\nnamespace skaldrun {\n\n"
        << "// The caption of a built-in race, as a window shows it: a constant, so the\n"
        << "// window designs that take it stay constant data. NUL-terminated.\n"
        << "constexpr const char* RaceCaption(RaceCode race)\n{\n"
        << "    return builtin::Names[static_cast<int>(race) - 1].caption.data();\n}\n\n"
        << "}  // namespace skaldrun\n";
    return out.str();
}

// What the documentation, the manual pages and the help take the races from.
std::string raceList(const RecipeStore& store)
{
    std::string list;
    for (const RaceDefinition& race : store.races)
        list += std::string(race.id) + '\t' + std::string(race.caption) + '\n';
    return list;
}

// Hands each code point of a UTF-8 text to `visit`, passing over bytes that
// are not UTF-8.
template <typename Visit> void eachCodePoint(std::string_view text, Visit visit)
{
    for (std::size_t at = 0; at < text.size();)
        if (const std::optional<char32_t> codePoint = NextCodePoint(text, at))
            visit(*codePoint);
        else
            ++at;
}

// Every character a name of these races can hold, once each, in the order of
// their code points: the page's fonts are cut to them.
std::string nameCharacters(const RecipeStore& store)
{
    std::set<char32_t> characters;
    auto add = [&](std::string_view text) { eachCodePoint(text, [&](char32_t c) { characters.insert(c); }); };
    for (const SyllableEntry& entry : store.entries)
        add(entry.text);
    for (const NicknameText& nickname : store.nicknames)
        add(nickname);
    std::string all;
    for (const char32_t character : characters)
        AppendCodePoint(all, character);
    return all;
}

// The simple case foldings that land on a letter of the races' ids and
// captions, in the form of Unicode's CaseFolding.txt: a program that knows
// these races alone finds them in any letter case with this much of the
// table, since no other folding can make a text equal to one of them.
std::string foldingsOntoNames(const RecipeStore& store)
{
    std::set<char32_t> letters;
    auto add = [&](std::string_view text) {
        eachCodePoint(text, [&](char32_t c) { letters.insert(FoldCase(c)); });
    };
    for (const RaceDefinition& race : store.races) {
        add(race.id);
        add(race.caption);
    }
    std::string lines;
    for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
        const char32_t folded = FoldCase(codePoint);
        if (folded != codePoint && letters.count(folded) != 0) {
            char line[32];
            std::snprintf(line, sizeof line, "%04X; C; %04X;\n", static_cast<unsigned>(codePoint),
                static_cast<unsigned>(folded));
            lines += line;
        }
    }
    return lines;
}

// Writes the whole text or says why not; a half-written header would only
// fail later, in a compiler's words.
bool writeFile(const char* path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out && out.write(text.data(), static_cast<std::streamsize>(text.size())) && out.flush())
        return true;
    std::cerr << path << ": cannot be written: " << std::strerror(errno) << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::cerr << "usage: race_tables RECIPES.toml HEADER LIST CHARACTERS FOLDINGS\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const LoadedRecipes loaded = LoadRecipes(text, argv[1]);
    if (loaded.error) {
        std::cerr << loaded.error->describe() << "\n";
        return 1;
    }
    const std::string_view path = argv[1];
    const std::string_view fileName = path.substr(path.find_last_of("/\\") + 1);
    return writeFile(argv[2], header(*loaded.store, fileName)) && writeFile(argv[3], raceList(*loaded.store))
            && writeFile(argv[4], nameCharacters(*loaded.store))
            && writeFile(argv[5], foldingsOntoNames(*loaded.store))
        ? 0
        : 1;
}
