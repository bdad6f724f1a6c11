// Horde, the radio button "Орда": three slots and one nickname table.
#include <iterator>

#include "Recipes.h"

namespace skaldrun {
namespace {

// First syllable.
constexpr SyllableEntry H1[] = {
    {"Тод"}, {"Ни"}, {"Ка"}, {"Ми"}, {"Са"},  // 0–4
    {"Ак"}, {"Мад"}, {"Ар"}, {"Гар"}, {"Кад"},  // 5–9
    {"Наз"}, {"Каз"}, {"Мар"}, {"Тог"}, {"Дум"},  // 10–14
    {"Кел"}, {"Кам"}, {"Зул"}, {"Зул"}, {"Зул"},  // 15–19
    {"Шака-"}, {"Мас"}, {"То"}, {"Ник"}, {"Кад"},  // 20–24
    {"Мик"}, {"Нег"}, {"Ба"},  // 25–27
};
// An entry written several times is drawn that much more often: "Зул" fills places 17 to 19, so it
// opens 3 names in 28.
static_assert(std::size(H1) == 28);

// Second syllable.
constexpr SyllableEntry H2[] = {
    {"дал"}, {"гар"}, {"гард"}, {"нрис"}, {"зар"},  // 0–4
    {"асик"}, {"гам"}, {"цур"}, {"гул"}, {"зур"},  // 5–9
    {"кас"}, {"бар"},  // 10–11
};
static_assert(std::size(H2) == 12);

// Third syllable.
constexpr SyllableEntry H3[] = {
    {"ра"}, {"ро"}, {"ин"}, {"зин"}, {"са"},  // 0–4
    {"ро"}, {"но"}, {""}, {""}, {"ме"},  // 5–9
    {"эй"}, {""},  // 10–11
};
// Three of the twelve entries are empty, so one name in four ends after its second syllable:
// "Тод", "дал" and "" give "Тоддал".
static_assert(std::size(H3) == 12);

// Nicknames.
constexpr NicknameText HN[] = {
    " Мрачный",  // 0
    " Тёмный",  // 1
    " Буревестник",  // 2
    " Хитрый",  // 3
    " Кровавый",  // 4
    " Пламенный",  // 5
    " Грозный",  // 6
};
static_assert(std::size(HN) == 7);

constexpr SyllableTable Slots[] = {H1, H2, H3};
static_assert(std::size(Slots) <= MaxSlots);

}  // namespace

// constexpr alone would give the recipe internal linkage; extern lets other translation units link
// to it. The empty last table is not drawn from under the single rule.
extern constexpr NameRecipe HordeRecipe{Slots, NicknameRule::Single, HN, {}};

}  // namespace skaldrun
