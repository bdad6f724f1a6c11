// The window designs as JSON, for the page to build its windows from: every
// window with every field of its table and every control with every field of
// its own, plus what the tables answer (the tab sequence, rects in the client
// area). Built for WASI and run under node when the site is built, so the
// page's figures and texts come from WindowDesigns and nowhere else. A field
// added to the tables is one line here.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Program.h"
#include "WindowDesigns.h"

// The name in brackets is what the module's host sees, spelt apart from the C++ function's own
// name. export_name also makes the linker keep the function, though nothing in the program calls
// it.
#define EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

// Bytes from 0x80 up pass through as they are, so the result is valid JSON only if the text is
// UTF-8.
std::string quoted(std::string_view text)
{
    std::string json = "\"";
    for (char c : text) {
        // Where char is signed, a byte of a Cyrillic letter such as 0xD0 would be negative, pass
        // the test for being below 0x20 and be escaped as a control character.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            constexpr char hex[] = "0123456789abcdef";
            json += "\\u00";
            json += hex[byte >> 4];
            json += hex[byte & 15];
        } else {
            json += c;
        }
    }
    return json + "\"";
}

// A null pointer becomes JSON's null and an empty string a pair of quotes, so the page can tell a
// text that is absent from one that is empty.
std::string text(const char* value)
{
    return value == nullptr ? "null" : quoted(value);
}

std::string number(int value)
{
    return std::to_string(value);
}

class Object {
public:
    // Only the key is quoted here: the value must already be JSON, from quoted, number, array or
    // another object's json. A key given twice is written twice.
    Object& field(std::string_view key, const std::string& value)
    {
        json_ += json_.size() == 1 ? "" : ",";
        json_ += quoted(key) + ":" + value;
        return *this;
    }
    // The closing brace goes on a copy, so the object itself stays open and can take more fields.
    std::string json() const { return json_ + "}"; }

private:
    // The brace is there from the start because field takes a length of 1 to mean that no comma is
    // due yet.
    std::string json_ = "{";
};

// The writer gets one item and must return finished JSON, never an empty string, or the length
// test would drop a comma. It may be a plain function such as text or number; name is overloaded
// and would need a lambda.
template <typename Range, typename Write> std::string array(const Range& items, Write write)
{
    std::string json = "[";
    for (const auto& item : items)
        json += (json.size() == 1 ? "" : ",") + write(item);
    return json + "]";
}

// Each enumerator by its own name. The switches have no default, so that the
// compiler names any enumerator that one of them leaves out.
std::string name(Design::Weight weight)
{
    switch (weight) {
    case Design::Weight::Regular: return quoted("Regular");
    case Design::Weight::Bold: return quoted("Bold");
    }
    // Reached only by a value that is none of the enumerators, for which the function would
    // otherwise end without returning a string.
    std::abort();
}

std::string name(Design::Charset charset)
{
    switch (charset) {
    case Design::Charset::Default: return quoted("Default");
    case Design::Charset::Russian: return quoted("Russian");
    case Design::Charset::Oem: return quoted("Oem");
    }
    std::abort();
}

std::string name(Design::Generic generic)
{
    switch (generic) {
    case Design::Generic::SansSerif: return quoted("SansSerif");
    case Design::Generic::Serif: return quoted("Serif");
    }
    std::abort();
}

std::string name(Design::Kind kind)
{
    switch (kind) {
    case Design::Kind::Button: return quoted("Button");
    case Design::Kind::GroupBox: return quoted("GroupBox");
    case Design::Kind::RadioButton: return quoted("RadioButton");
    case Design::Kind::CheckBox: return quoted("CheckBox");
    case Design::Kind::Edit: return quoted("Edit");
    case Design::Kind::Label: return quoted("Label");
    case Design::Kind::StaticText: return quoted("StaticText");
    }
    std::abort();
}

std::string name(Design::TextColour colour)
{
    switch (colour) {
    case Design::TextColour::WindowText: return quoted("WindowText");
    case Design::TextColour::Olive: return quoted("Olive");
    }
    std::abort();
}

std::string name(Design::Sizing sizing)
{
    switch (sizing) {
    case Design::Sizing::Fixed: return quoted("Fixed");
    case Design::Sizing::Resizable: return quoted("Resizable");
    }
    std::abort();
}

// A radio button's race by the id the engine's JS module takes, or null.
std::string race(skaldrun::RaceCode code)
{
    // Called for every control whatever its kind, so a code that the engine's table lacks has to
    // give null, not a failure.
    for (const skaldrun::RaceName& known : skaldrun::RaceNames())
        if (known.race == code)
            return quoted(known.id);
    return "null";
}

std::string colour(const Design::Colour& colour)
{
    constexpr char hex[] = "0123456789abcdef";
    std::string css = "#";
    // Each part gives two digits, high half first: 128, 128, 0 becomes #808000.
    for (unsigned char part : {colour.red, colour.green, colour.blue}) {
        css += hex[part >> 4];
        css += hex[part & 15];
    }
    return quoted(css);
}

std::string rect(const Design::Rect& rect)
{
    return Object()
        .field("left", number(rect.left))
        .field("top", number(rect.top))
        .field("width", number(rect.width))
        .field("height", number(rect.height))
        .json();
}

// Null marks a control without a font of its own, which is shown in its window's font. The window
// passes the address of its own font, so that one is always written out.
std::string font(const Design::Font* font)
{
    if (font == nullptr)
        return "null";
    return Object()
        .field("face", text(font->face))
        .field("height", number(font->height))
        .field("weight", name(font->weight))
        .field("charset", name(font->charset))
        .field("generic", name(font->generic))
        .field("standIns", array(font->standIns, text))
        .json();
}

// The index must be a valid position in the window's controls, as it is not checked. It is passed
// instead of the control because ClientRect works from the position. A control outside the tab
// order gets null for tabOrder.
std::string control(const Design::Window& window, int index)
{
    const Design::Control& control = window.controls[static_cast<std::size_t>(index)];
    return Object()
        .field("name", text(control.name))
        .field("kind", name(control.kind))
        .field("rect", rect(control.rect))
        .field("clientRect", rect(Design::ClientRect(window, index)))
        .field("caption", text(control.caption))
        .field("font", font(control.font))
        .field("tabOrder", control.tabOrder == Design::NoTabOrder ? "null" : number(control.tabOrder))
        .field("parent", text(control.parent))
        .field("race", race(control.race))
        .field("colour", name(control.colour))
        .field("accessibleName", text(control.accessibleName))
        .json();
}

std::string window(const Design::Window& window)
{
    // The array writer sees only an item, not its position, so the positions themselves are made
    // the items.
    std::vector<int> indexes;
    for (std::size_t index = 0; index < window.controls.size(); ++index)
        indexes.push_back(static_cast<int>(index));
    // Controls keep the order of their table, so the numbers in tabSequence, which are positions
    // in that table, also index the controls array written here.
    return Object()
        .field("name", text(window.name))
        .field("className", text(window.className))
        .field("caption", text(window.caption))
        .field("outer", rect(window.outer))
        .field("sizing", name(window.sizing))
        .field("font", font(&window.font))
        .field("controls", array(indexes, [&](int index) { return control(window, index); }))
        .field("tabSequence", array(Design::TabSequence(window), number))
        .json();
}

std::string designs()
{
    // A window missing from this list is missing from the page's data.
    const Design::Window* windows[]
        = {&Design::Form1Design, &Design::AboutdialogDesign, &Design::AutorsDesign};
    // Keyed by each design's name, so the names must differ: a JSON parser would usually keep just
    // the last of two equal keys.
    Object byName;
    for (const Design::Window* design : windows)
        byName.field(design->name, window(*design));
    return Object()
        .field("applicationTitle", text(ApplicationTitle))
        .field("warning", text(Design::NoRaceWarning))
        .field("olive", colour(Design::clOlive))
        .field("frame",
            Object()
                .field("side", number(Design::FrameSide))
                .field("top", number(Design::FrameTop))
                .field("bottom", number(Design::FrameBottom))
                .json())
        .field("titleBar",
            Object()
                .field("boxes", number(Design::TitleBarBoxes))
                .field("padding", number(Design::TitleBarPadding))
                .json())
        .field("windows", byName.json())
        .json();
}

// Outlives the calls, since the host reads the text only after design_json has returned. The
// module keeps ownership, and the host frees nothing.
std::string result;

}  // namespace

// Each puts its text where exported_text points and returns its length.
EXPORT(design_json) int designJson()
{
    result = designs();
    // The length is in bytes, not characters: a Cyrillic letter in UTF-8 counts as two.
    return static_cast<int>(result.size());
}

// To be called after design_json, and again after each further call, which may move the text.
// Building it may also grow the module's memory, so the host should take its view of that memory
// afterwards too.
EXPORT(exported_text) const char* exportedText()
{
    return result.data();
}
