// refused_recipes_json: prints each recipe file of the tests' table of
// refused ones, with the loader's answer to it, as a JSON array of
// { "why", "text" (its bytes in base64), "line", "column", "message" }.
#include <cstdio>
#include <skaldrun/NameGenerator.h>
#include <string>
#include <string_view>

#include "RefusedRecipes.h"

namespace {

// Packs three bytes at a time into 24 bits and cuts them into four 6-bit digits. A short last
// group is padded with '=': the two bytes "Ma" give "TWE=", and empty input gives an empty string.
std::string base64(std::string_view bytes)
{
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        // Without the cast, a byte above 0x7F would be negative where char is signed, and its sign
        // bits would spoil the group.
        unsigned group = static_cast<unsigned char>(bytes[at]) << 16;
        if (at + 1 < bytes.size())
            group |= static_cast<unsigned char>(bytes[at + 1]) << 8;
        if (at + 2 < bytes.size())
            group |= static_cast<unsigned char>(bytes[at + 2]);
        encoded += digits[(group >> 18) & 63];
        encoded += digits[(group >> 12) & 63];
        encoded += at + 1 < bytes.size() ? digits[(group >> 6) & 63] : '=';
        encoded += at + 2 < bytes.size() ? digits[group & 63] : '=';
    }
    return encoded;
}

// A JSON string of UTF-8 text, which the loader's messages are.
std::string quoted(std::string_view text)
{
    std::string json = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            json += escape;
        } else {
            // Bytes of multibyte UTF-8 characters pass unchanged.
            json += c;
        }
    }
    return json + "\"";
}

}  // namespace

int main()
{
    std::string json = "[";
    for (const RefusedRecipe& refused : RefusedRecipes()) {
        const skaldrun::RecipeBook book(refused.text, "refused.toml");
        // One accepted recipe fails the whole run, before anything reaches standard output.
        if (book) {
            std::fprintf(stderr, "refused_recipes_json: the loader read \"%s\"\n", refused.why);
            return 1;
        }
        const skaldrun::RecipeError& error = *book.error();
        // Only the opening bracket is there before the first entry, so that one gets no comma.
        // Base64 has no characters that JSON must escape.
        json += std::string(json.size() > 1 ? ",\n" : "\n") + "{\"why\": " + quoted(refused.why)
            + ", \"text\": \"" + base64(refused.text) + "\", \"line\": " + std::to_string(error.line)
            + ", \"column\": " + std::to_string(error.column) + ", \"message\": " + quoted(error.message)
            + "}";
    }
    json += "\n]\n";
    // Buffered output may fail only when flushed, so both results decide the exit status.
    return std::fwrite(json.data(), 1, json.size(), stdout) == json.size() && std::fflush(stdout) == 0 ? 0
                                                                                                       : 1;
}
