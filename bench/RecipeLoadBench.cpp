// recipe_load_bench: the time and the peak memory to read a recipe file as
// large as a book may be, 1 MiB: 64 races of 8 slots, short Cyrillic
// syllables, a mark now and then, and gendered nicknames. Prints the median
// and the fastest of 21 reads, the heap at its highest during one read, the
// heap the book keeps, and the peak resident memory of the process.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "Engine.h"

namespace {

// Heap in use and its peak, from a size kept before every block.
std::size_t heapInUse = 0;
std::size_t heapPeak = 0;
constexpr std::size_t Header = alignof(std::max_align_t);

}  // namespace

void* operator new(std::size_t size)
{
    auto* block = static_cast<unsigned char*>(std::malloc(size + Header));
    if (block == nullptr)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    heapInUse += size;
    heapPeak = std::max(heapPeak, heapInUse);
    return block + Header;
}
void operator delete(void* pointer) noexcept
{
    if (pointer == nullptr)
        return;
    auto* block = static_cast<unsigned char*>(pointer) - Header;
    heapInUse -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}
void operator delete(void* pointer, std::size_t) noexcept
{
    operator delete(pointer);
}

namespace {

std::string bookOf(int entriesPerSlot)
{
    const char* syllables[] = {"ба", "ве", "ги", "до", "жу", "зы", "ка", "ле", "ми", "но", "пу", "ры", "са"};
    std::string text;
    for (int race = 1; race <= 64; ++race) {
        text += "[[race]]\nid = \"race-" + std::to_string(race) + "\"\ncaption = \"Раса "
            + std::to_string(race) + "\"\nslots = [\n";
        for (int slot = 0; slot < 8; ++slot) {
            text += "    [";
            for (int entry = 0; entry < entriesPerSlot; ++entry) {
                const std::string syllable = '"' + std::string(syllables[(race + slot + entry) % 13]) + '"';
                text += entry % 50 == 49 ? "{ text = " + syllable + ", female = true }, " : syllable + ", ";
            }
            text += "],\n";
        }
        text += "]\nnicknames = { male = [\" Храбрый\", \" Мудрый\"], female = [\" Храбрая\", \" Мудрая\"] "
                "}\n";
    }
    return text;
}

}  // namespace

int main()
{
    int entriesPerSlot = 300;
    std::string text = bookOf(entriesPerSlot);
    while (text.size() > skaldrun::MaxRecipeFileBytes)
        text = bookOf(--entriesPerSlot);

    const std::size_t heapBefore = heapInUse;
    heapPeak = heapInUse;
    std::size_t kept = 0;
    {
        const skaldrun::RecipeBook book(text, "large.toml");
        if (!book) {
            std::fprintf(stderr, "%s\n", book.error()->describe().c_str());
            return 1;
        }
        kept = heapInUse - heapBefore;
    }
    const std::size_t peak = heapPeak - heapBefore;

    std::vector<double> milliseconds;
    for (int run = 0; run < 21; ++run) {
        const auto started = std::chrono::steady_clock::now();
        const skaldrun::RecipeBook book(text, "large.toml");
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        if (!book)
            return 1;
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    std::printf(
        "a recipe file of %zu bytes: 64 races, 8 slots of %d entries each\n", text.size(), entriesPerSlot);
    std::printf(
        "read in %.1f ms (median of 21), %.1f ms at the fastest\n", milliseconds[10], milliseconds[0]);
    std::printf("heap at its peak while reading: %.1f MiB; kept by the book: %.1f MiB\n", peak / 1048576.0,
        kept / 1048576.0);
    std::printf("peak resident memory of the process: %.1f MiB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
