// Alliance, the radio button "Альянс": four slots; the third and fourth decide the gender.
#include <iterator>

#include "Recipes.h"

namespace skaldrun {
namespace {

// First syllable.
constexpr SyllableEntry A1[] = {
    {"Эд"}, {"Гр"}, {"Дж"}, {"Се"}, {"Ма"},  // 0–4
    {"Ге"}, {"Мо"}, {"Аг"}, {"Ба"}, {"Ма"},  // 5–9
    {"За"}, {"Ар"}, {"Кр"}, {"Ро"}, {"Те"},  // 10–14
    {"Ни"}, {"Ан"}, {"Ше"}, {"Ар"}, {"Ма"},  // 15–19
    {"Ла"}, {"До"}, {"Пе"}, {"Ре"}, {"Фо"},  // 20–24
    {"Да"}, {"Ке"}, {"Бор"}, {"Му"}, {"Тор"},  // 25–29
    {"Ке"}, {"Гр"}, {"До"}, {"Ху"}, {"То"},  // 30–34
    {"Ба"}, {"Гар"}, {"Бэ"}, {"Мо"}, {"Аг"},  // 35–39
};
// Repeated entries act as weights: "Ма" stands at 4, 9 and 19, so a uniform draw gives it 3
// chances in 40. Dropping a repeat changes the odds and the names a seed gives.
static_assert(std::size(A1) == 40);

// Second syllable.
constexpr SyllableEntry A2[] = {
    {"ан"}, {"ор"}, {"йм"}, {"ла"}, {"ви"},  // 0–4
    {"рл"}, {"ам"}, {"лл"}, {"на"}, {"нн"},  // 5–9
    {"иу"}, {"ан"}, {"гв"}, {"ун"},  // 10–13
};
static_assert(std::size(A2) == 14);

// Third syllable.
constexpr SyllableEntry A3[] = {
    {"ис"}, {"ин"}, {"ур"}, {"ак"}, {"ун"},  // 0–4
    {"онд"}, {"да", FemaleMark}, {"дар"}, {""}, {"с"},  // 5–9
    {"вельд"}, {"олд"}, {"на", FemaleMark}, {""},  // 10–13
};
static_assert(std::size(A3) == 14);

// Fourth syllable.
constexpr SyllableEntry A4[] = {
    {""}, {"на", FemaleMark}, {""}, {""}, {"ил"},  // 0–4
    {""}, {""}, {"ар"}, {""}, {"ос"},  // 5–9
    {""}, {"ап"}, {""}, {""},  // 10–13
};
// Nine of the 14 entries are empty. A name stays male with chance 12/14 in the third slot times
// 13/14 here, so about one in five is female.
static_assert(std::size(A4) == 14);

// Female nicknames.
constexpr NicknameText AF[] = {
    " хитрая",  // 0
    " коварная",  // 1
    " кровавая",  // 2
    " мстительная",  // 3
    " жестокая",  // 4
};
static_assert(std::size(AF) == 5);

// Male nicknames.
constexpr NicknameText AM[] = {
    " Яростный",  // 0
    " Мстительный",  // 1
    " Сильный",  // 2
    " Свободный",  // 3
    " Ловкач",  // 4
    " Мудрец",  // 5
    " Расчётливый",  // 6
};
static_assert(std::size(AM) == 7);

// Drawn in this order: entries 2, 0, 12 and 0 give "Дж" + "ан" + "на" + "", the female "Джанна".
constexpr SyllableTable Slots[] = {A1, A2, A3, A4};
static_assert(std::size(Slots) <= MaxSlots);

}  // namespace

// extern gives the constant external linkage, which constexpr alone would not. Both nickname
// tables have one type, so swapping AM and AF would still compile.
extern constexpr NameRecipe AllianceRecipe{Slots, NicknameRule::Gendered, AM, AF};

}  // namespace skaldrun
