// Night Elves, the radio button "Ночные эльфы": three slots; only the third decides the gender.
#include <iterator>

#include "Recipes.h"

namespace skaldrun {
namespace {

// First syllable.
constexpr SyllableEntry N1[] = {
    {"Ла"}, {"Ор"}, {"На"}, {"Ка"}, {"Ба"},  // 0–4
    {"Ма"}, {"Го"}, {"Да"}, {"Ну"}, {"Ог"},  // 5–9
    {"Ке"}, {"Эл"}, {"Эл"}, {"Тин-"}, {"Ад"},  // 10–14
    {"Ах"}, {"Ан"}, {"Эй"}, {"Ми"}, {"Мо"},  // 15–19
    {"Ар"}, {"Даэл"}, {"Цен"}, {"Цер"}, {"Мо"},  // 20–24
    {"Дел"}, {"Мар"}, {"Шал"}, {"Си"}, {"Ми"},  // 25–29
    {"Ан"},  // 30
};
// "Эл", "Ми", "Мо" and "Ан" stand here twice, which gives each of them 2 chances in 31 instead of
// one. Removing a repeat would shift the odds and the names a seed gives.
static_assert(std::size(N1) == 31);

// Second syllable.
constexpr SyllableEntry N2[] = {
    {"ай"}, {"ге"}, {"ор"}, {"те"}, {"ло"},  // 0–4
    {"ро"}, {"ан"}, {"ли"}, {"лд"}, {"гд"},  // 5–9
    {"нт"}, {"ре"}, {"эл"}, {"мал"}, {"нц"},  // 10–14
    {"амен"}, {"даль"}, {"аду"}, {"лор"}, {"мо"},  // 15–19
    {"ар"}, {"даэл"}, {"уб"}, {"нд"}, {"ли"},  // 20–24
    {"даэл"}, {"гм"}, {"нт"}, {"тр"}, {"лора"},  // 25–29
    {"ная"},  // 30
};
static_assert(std::size(N2) == 31);

// Third syllable.
constexpr SyllableEntry N3[] = {
    {"дар"}, {"ме", FemaleMark}, {"деб"}, {"калиф"}, {"дал"},  // 0–4
    {"дин"}, {"айна", FemaleMark}, {"ора", FemaleMark}, {"лиан"}, {"мира", FemaleMark},  // 5–9
    {"лор"}, {"йо", FemaleMark}, {"лен"}, {"гор"}, {"на", FemaleMark},  // 10–14
    {"хэ", FemaleMark}, {"ла", FemaleMark}, {"сэ", FemaleMark}, {"на", FemaleMark}, {"рис"},  // 15–19
    {"риус"},  // 20
};
// Ten of the 21 entries carry the mark, so 10 names in 21 are female. A name counts as male until
// a marked entry is drawn: "Ла", "ай", "дар" stays male, while "Ла", "ай", "на" takes its nickname
// from NF.
static_assert(std::size(N3) == 21);

// Female nicknames.
constexpr NicknameText NF[] = {
    " Звёздная",  // 0
    " Лунная",  // 1
    " Лесная",  // 2
    " Справедливая",  // 3
    " Непреклонная",  // 4
};
static_assert(std::size(NF) == 5);

// Male nicknames.
constexpr NicknameText NM[] = {
    " Страж",  // 0
    " Мечник",  // 1
    " Сильный",  // 2
    " Защитник",  // 3
    " Покоритель",  // 4
};
static_assert(std::size(NM) == 5);

constexpr SyllableTable Slots[] = {N1, N2, N3};
static_assert(std::size(Slots) <= MaxSlots);

}  // namespace

// The male table goes before the female one, the reverse of their order above. Both have the same
// type, so swapping them would still compile and give names nicknames of the wrong gender.
extern constexpr NameRecipe NightElvesRecipe{Slots, NicknameRule::Gendered, NM, NF};

}  // namespace skaldrun
