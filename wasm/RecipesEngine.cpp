// The engine's face to JavaScript for a recipe book: the exports of
// Engine.cpp, on the races of a book that the host hands over as a recipe
// file's text, and the loader's answer when it refuses the text. A module of
// its own, because the loader with toml++ weighs many times the rest of the
// engine, and a page that reads no recipe file loads only skaldrun.wasm.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <skaldrun/NameGenerator.h>
#include <string>
#include <string_view>

#define EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

std::optional<skaldrun::SeededGenerator> generator;
std::optional<skaldrun::RecipeBook> book;
// A recipe file's text, from the host's write to the book's reading of it.
std::string recipeText;
// Where each name is written, reusing its storage from name to name.
std::string name;

// Longer than any name of a book (eight slots and a nickname of at most 64
// bytes each), race id or caption; a longer text names no race.
constexpr int TextCapacity = 1024;
char text[TextCapacity];

int putText(std::string_view value)
{
    const auto length = static_cast<int>(value.size() < TextCapacity ? value.size() : TextCapacity);
    std::memcpy(text, value.data(), static_cast<std::size_t>(length));
    return length;
}

}  // namespace

EXPORT(text_buffer) char* textBuffer()
{
    return text;
}

EXPORT(text_capacity) int textCapacity()
{
    return TextCapacity;
}

// How much of a recipe file's text the loader reads: a longer file is
// refused at its limit, and where exactly takes no more than the bytes of a
// letter that straddles it.
EXPORT(recipe_text_capacity) int recipeTextCapacity()
{
    return static_cast<int>(skaldrun::RecipeBook::MaxFileBytes + 4);
}

// Room for `length` bytes of a recipe file's text, at most as many as the
// loader reads, which the host writes there before read_recipes.
EXPORT(recipe_text) char* recipeTextBuffer(int length)
{
    const int room = length < 0 ? 0 : length < recipeTextCapacity() ? length : recipeTextCapacity();
    recipeText.assign(static_cast<std::size_t>(room), '\0');
    return recipeText.data();
}

// Reads the book from the text written last: 1 when read, 0 when refused,
// which recipe_error and recipe_error_message then tell.
EXPORT(read_recipes) int readRecipes()
{
    book.emplace(recipeText, "recipes");
    std::string().swap(recipeText);
    return *book ? 1 : 0;
}

// Where the refused text went wrong: its line (field 0) and column (field
// 1), from 1, the column in characters, and the length of the loader's
// message (field 2), which stands at recipe_error_message in UTF-8.
EXPORT(recipe_error) int recipeError(int field)
{
    const skaldrun::RecipeError* error = book ? book->error() : nullptr;
    if (error == nullptr)
        return 0;
    return field == 0 ? error->line : field == 1 ? error->column : static_cast<int>(error->message.size());
}

EXPORT(recipe_error_message) const char* recipeErrorMessage()
{
    return book && book->error() ? book->error()->message.data() : nullptr;
}

EXPORT(seed) void seed(std::uint32_t value)
{
    generator.emplace(value);
}

// The race code the first `length` bytes of the buffer name: the race's
// place in the book from 1, 0 for none.
EXPORT(race_named) int raceNamed(int length)
{
    if (!book || length < 0 || length > TextCapacity)
        return 0;
    const skaldrun::Race* race = book->race({text, static_cast<std::size_t>(length)});
    return race == nullptr ? 0 : static_cast<int>(race - book->races().data()) + 1;
}

// Puts the id (field 0) or the caption (field 1) of the index-th race into
// the buffer and returns its length, or -1 past the last race.
EXPORT(race_name) int raceName(int index, int field)
{
    if (!book || index < 0 || static_cast<std::size_t>(index) >= book->races().size())
        return -1;
    const skaldrun::Race& race = book->races()[static_cast<std::size_t>(index)];
    return putText(field == 0 ? race.id() : race.caption());
}

// 1 when some of the index-th race's names are female, 0 when none is.
EXPORT(race_has_female_names) int raceHasFemaleNames(int index)
{
    if (!book || index < 0 || static_cast<std::size_t>(index) >= book->races().size())
        return 0;
    return book->races()[static_cast<std::size_t>(index)].hasFemaleNames() ? 1 : 0;
}

skaldrun::Gender lastGender = skaldrun::Gender::Male;

// Puts a name into the buffer and returns its length; -1 is the no-race
// outcome, or no seed or book yet. name_gender then tells whether it is female.
EXPORT(generate) int generate(int race, int nicknameWanted)
{
    if (!generator || !book || race < 1 || static_cast<std::size_t>(race) > book->races().size())
        return -1;
    lastGender
        = generator->generate(book->races()[static_cast<std::size_t>(race - 1)], nicknameWanted != 0, name);
    return putText(name);
}

// 1 when the name made last is female, else 0.
EXPORT(name_gender) int nameGender()
{
    return lastGender == skaldrun::Gender::Female ? 1 : 0;
}
