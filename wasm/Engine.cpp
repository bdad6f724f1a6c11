// The engine's face to JavaScript: one seeded generator per instance, and
// texts passed both ways through one buffer in linear memory, so the module
// needs no allocator of the host's and imports nothing. The host seeds it,
// from its own random source where no seed is given.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <skaldrun/NameGenerator.h>
#include <string>
#include <string_view>

#define EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

std::optional<skaldrun::SeededGenerator> generator;

// Longer than any name, race id or caption; a longer text names no race.
constexpr int TextCapacity = 256;
char text[TextCapacity];

int putText(std::string_view value)
{
    const auto length = static_cast<int>(value.size() < TextCapacity ? value.size() : TextCapacity);
    std::memcpy(text, value.data(), static_cast<std::size_t>(length));
    return length;
}

// A name is made and let go before the next is asked for, so a small arena
// that starts over whenever nothing in it is alive serves every allocation,
// in a fraction of the bytes of the C library's general allocator.
alignas(std::max_align_t) char arena[4096];
std::size_t arenaUsed = 0;
int arenaBlocks = 0;

}  // namespace

void* operator new(std::size_t size)
{
    const std::size_t rounded = (size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    if (rounded > sizeof arena - arenaUsed)
        std::abort();
    void* block = arena + arenaUsed;
    arenaUsed += rounded;
    ++arenaBlocks;
    return block;
}

void operator delete(void* block) noexcept
{
    if (block != nullptr && --arenaBlocks == 0)
        arenaUsed = 0;
}

void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}

EXPORT(text_buffer) char* textBuffer()
{
    return text;
}

EXPORT(text_capacity) int textCapacity()
{
    return TextCapacity;
}

EXPORT(seed) void seed(std::uint32_t value)
{
    generator.emplace(value);
}

// The race code the first `length` bytes of the buffer name, 0 for none.
EXPORT(race_named) int raceNamed(int length)
{
    if (length < 0 || length > TextCapacity)
        return 0;
    return static_cast<int>(skaldrun::RaceNamed({text, static_cast<std::size_t>(length)}));
}

// Puts the id (field 0) or the caption (field 1) of the index-th race into
// the buffer and returns its length, or -1 past the last race.
EXPORT(race_name) int raceName(int index, int field)
{
    const auto names = skaldrun::RaceNames();
    if (index < 0 || static_cast<std::size_t>(index) >= names.size())
        return -1;
    const skaldrun::RaceName& name = names[static_cast<std::size_t>(index)];
    return putText(field == 0 ? name.id : name.caption);
}

// 1 when some of the index-th race's names are female, 0 when none is.
EXPORT(race_has_female_names) int raceHasFemaleNames(int index)
{
    const auto names = skaldrun::RaceNames();
    if (index < 0 || static_cast<std::size_t>(index) >= names.size())
        return 0;
    return names[static_cast<std::size_t>(index)].hasFemaleNames ? 1 : 0;
}

skaldrun::Gender lastGender = skaldrun::Gender::Male;

// Puts a name into the buffer and returns its length; -1 is the no-race
// outcome, or no seed yet. name_gender then tells whether it is female.
EXPORT(generate) int generate(int race, int nicknameWanted)
{
    if (!generator)
        return -1;
    std::string name;
    const std::optional<skaldrun::Gender> gender
        = generator->generate(static_cast<skaldrun::RaceCode>(race), nicknameWanted != 0, name);
    if (!gender)
        return -1;
    lastGender = *gender;
    return putText(name);
}

// 1 when the name made last is female, else 0.
EXPORT(name_gender) int nameGender()
{
    return lastGender == skaldrun::Gender::Female ? 1 : 0;
}
