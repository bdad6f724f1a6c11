/*
 * Keeps a book of races as shared, constant contents and answers lookups in them. BookContents
 * fills them either for definitions that last the whole program, or for ones held alive by an
 * owner, with a map of names besides. A book whose contents are null, as a move leaves it, reports
 * an error and has no races.
 */
#include <utility>

#include "RecipeStore.h"
#include "Utf8.h"

namespace skaldrun {

// Leaves byName empty, which sends race() to the linear search of FindRace.
std::shared_ptr<const RecipeBook::Contents> BookContents(std::span<const RaceDefinition> definitions)
{
    auto contents = std::make_shared<RecipeBook::Contents>();
    contents->definitions = definitions;
    contents->races.reserve(definitions.size());
    for (const RaceDefinition& definition : definitions)
        contents->races.push_back(RaceAccess::Of(definition));
    return contents;
}

std::shared_ptr<const RecipeBook::Contents> BookContents(
    std::span<const RaceDefinition> definitions, const std::shared_ptr<const void>& owner)
{
    auto contents = std::make_shared<RecipeBook::Contents>();
    contents->definitions = definitions;
    contents->races.reserve(definitions.size());
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        // Each Race shares ownership of the whole store, so it stays valid after its book is gone.
        contents->races.push_back(RaceAccess::Of(definitions[i], owner));
        // No two races share a name, which the loader checks.
        contents->byName.try_emplace(std::string(definitions[i].id), i);
        // If a race's caption folds to its own id, the entry already there holds the same index.
        contents->byName.try_emplace(FoldCase(definitions[i].caption), i);
    }
    return contents;
}

namespace {

// What a book moved from says: the loader's own answer to an empty text.
const RecipeError& emptyBookError()
{
    // Static, so the pointer error() returns outlives the book that was asked.
    static const RecipeError error{"", 1, 1, std::string(NoRacesMessage)};
    return error;
}

}  // namespace

std::string RecipeError::describe() const
{
    return Escaped(file) + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

Race::Race(std::shared_ptr<const Definition> definition) noexcept
    : definition_(std::move(definition))
{
}

std::string_view Race::id() const noexcept
{
    return definition_->id;
}

std::string_view Race::caption() const noexcept
{
    return definition_->caption;
}

bool Race::hasFemaleNames() const noexcept
{
    return HasFemaleEntries(definition_->recipe);
}

RecipeBook::RecipeBook(std::shared_ptr<const Contents> contents) noexcept
    : contents_(std::move(contents))
{
}

RecipeBook::RecipeBook(const RecipeBook& other) noexcept = default;
RecipeBook& RecipeBook::operator=(const RecipeBook& other) noexcept = default;
RecipeBook::~RecipeBook() = default;

RecipeBook::RecipeBook(RecipeBook&& other) noexcept
    : contents_(std::exchange(other.contents_, nullptr))
{
}

RecipeBook& RecipeBook::operator=(RecipeBook&& other) noexcept
{
    // The exchange finishes before the assignment, so a book moved onto itself keeps its contents.
    contents_ = std::exchange(other.contents_, nullptr);
    return *this;
}

RecipeBook::operator bool() const noexcept
{
    return contents_ != nullptr && !contents_->error;
}

const RecipeError* RecipeBook::error() const noexcept
{
    if (contents_ == nullptr)
        return &emptyBookError();
    return contents_->error ? &*contents_->error : nullptr;
}

std::span<const Race> RecipeBook::races() const noexcept
{
    if (contents_ == nullptr)
        return {};
    return contents_->races;
}

const Race* RecipeBook::race(std::string_view idOrCaption) const
{
    if (contents_ == nullptr)
        return nullptr;
    // Races stand in the order of the definitions, so the distance from the first definition is
    // the race's index: a match two places on gives races[2].
    if (contents_->byName.empty()) {
        const RaceDefinition* found = FindRace(contents_->definitions, idOrCaption);
        return found == nullptr
            ? nullptr
            : &contents_->races[static_cast<std::size_t>(found - contents_->definitions.data())];
    }
    // Captions were folded when stored, so the wanted text must be folded the same way.
    const auto found = contents_->byName.find(FoldCase(idOrCaption));
    return found == contents_->byName.end() ? nullptr : &contents_->races[found->second];
}

}  // namespace skaldrun
