// Undead, the radio button "Нежить": three slots, the later ones often empty,
// and one nickname table.
#include <iterator>

#include "Recipes.h"

namespace skaldrun {
namespace {

// First syllable.
constexpr SyllableEntry U1[] = {
    {"Ор"}, {"Ре"}, {"Мор"}, {"Ро"}, {"Ар"},  // 0–4
    {"Кал"}, {"Ран"}, {"Дин"}, {"Риг"}, {"Наз"},  // 5–9
    {"Ал"}, {"Ди"}, {"Тер"}, {"Нер"}, {"Бен"},  // 10–14
    {"Нек"}, {"Бал"}, {"Мул"}, {"Мур"}, {"Феб"},  // 15–19
    {"Тут"}, {"Арк-"}, {"Те"}, {"Не"}, {"Бе"},  // 20–24
    {"Фе"}, {"Ги"}, {"Му"}, {"Ал"}, {"Мур"},  // 25–29
    {"Феб"}, {"Эх"},  // 30–31
};
// Repeats count as entries of their own: "Ал" stands at 10 and 28, "Мур" at 18 and 29, so dropping
// one shifts every later index and stops the build here.
static_assert(std::size(U1) == 32);

// Second syllable.
constexpr SyllableEntry U2[] = {
    {"бис"}, {"рис"}, {"би"}, {"хар"}, {"рад"},  // 0–4
    {"ох"}, {"гор"}, {"рос"}, {"ра"}, {"тит"},  // 5–9
    {"ман"}, {"лон"}, {"раб"}, {"ин"}, {"бент"},  // 10–14
    {"джи"}, {"ним"}, {"зир"}, {"анд"}, {"им"},  // 15–19
    {"тус"}, {"тит"}, {"ра"}, {"ро"}, {"нег"},  // 20–24
    {"гар"}, {"ву"}, {"ра"}, {"ис"}, {"ос"},  // 25–29
    {""},  // 30
};
// Only entry 30 is empty, so 1 of the 31 entries adds no second syllable.
static_assert(std::size(U2) == 31);

// Third syllable.
constexpr SyllableEntry U3[] = {
    {""}, {"ор"}, {""}, {"ос"}, {"ох"},  // 0–4
    {"ус"}, {""}, {""}, {"зар"}, {"ар"},  // 5–9
    {""}, {"рос"}, {"-Ра"}, {""}, {""},  // 10–14
    {"тон"}, {"мон"}, {""}, {""}, {"им"},  // 15–19
    {""}, {""}, {""}, {""}, {""},  // 20–24
    {""}, {""}, {""}, {"ис"}, {""},  // 25–29
    {""},  // 30
};
// 19 of the 31 entries are empty and 12 hold text.
static_assert(std::size(U3) == 31);

// Nicknames.
constexpr NicknameText UN[] = {
    " Хладный",  // 0
    " Равнодушный",  // 1
    " Шептун",  // 2
    " Палач",  // 3
    " Мрачный",  // 4
    " Душегуб",  // 5
    " Бессмертный",  // 6
    " Ледяной клинок",  // 7
    " Мрачный",  // 8
    " Падший",  // 9
};
// Each text starts with its own space, which parts it from the name.
static_assert(std::size(UN) == 10);

// Views of the arrays above, in syllable order; each takes its length from its array.
constexpr SyllableTable Slots[] = {U1, U2, U3};
static_assert(std::size(Slots) <= MaxSlots);

}  // namespace

// The last field, the female nicknames, stays empty: under Single, UN is the one list.
extern constexpr NameRecipe UndeadRecipe{Slots, NicknameRule::Single, UN, {}};

}  // namespace skaldrun
