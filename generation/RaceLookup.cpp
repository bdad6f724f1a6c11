/*
 * Finds a race by its id or caption in any letter case, folding Latin letters and the Cyrillic
 * capitals Ѐ to Я byte by byte in UTF-8.
 */
#include "Engine.h"

namespace skaldrun {

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        auto byte = static_cast<unsigned char>(lower[i]);
        if (byte >= 'A' && byte <= 'Z') {
            lower[i] = static_cast<char>(byte - 'A' + 'a');
        } else if (byte == 0xD0 && i + 1 < lower.size()) {
            auto next = static_cast<unsigned char>(lower[i + 1]);
            if (next >= 0x80 && next <= 0x8F) {  // Ѐ to Џ become ѐ to џ
                // The small letter lies under the next lead byte: Ё, D0 81, becomes ё, D1 91.
                lower[i] = static_cast<char>(0xD1);
                lower[i + 1] = static_cast<char>(next + 0x10);
            } else if (next >= 0x90 && next <= 0x9F) {  // А to П become а to п
                lower[i + 1] = static_cast<char>(next + 0x20);
            } else if (next >= 0xA0 && next <= 0xAF) {  // Р to Я become р to я
                lower[i] = static_cast<char>(0xD1);
                lower[i + 1] = static_cast<char>(next - 0x20);
            }
            // Steps over the second byte of the pair, which has been dealt with.
            ++i;
        }
    }
    return lower;
}

const Race* FindRace(std::span<const Race> races, std::string_view idOrCaption)
{
    const std::string wanted = LowerCase(idOrCaption);
    // The id is compared unfolded, so it must be in lower case to be found. The first match wins.
    for (const Race& race : races)
        if (wanted == race.id() || wanted == LowerCase(race.caption()))
            return &race;
    return nullptr;
}

}  // namespace skaldrun
