// Reads the compiled Windows resources of Skaldrun.exe or skaldrun-names.exe
// back: the version record field by field, its Russian text decoded to
// letters, the manifest, and the one 16-colour icon. The path of the compiled
// .res file and the program's file name come from the command line.
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BuildSettings.h"

namespace {

// Set by main before the tests run; SetUp opens this file again for each test.
std::string resourcePath;

// What tells the two programs apart in their records.
struct Program {
    std::string fileName;
    std::string internalName;
    // Kept in UTF-8, which is what readUtf16 returns, so the two compare directly. It is expected
    // twice in the record, as FileDescription and as Comments.
    std::string description;
};
const Program programs[] = {
    {"Skaldrun.exe", "Skaldrun", "Генератор имён для фэнтезийных героев"},
    {"skaldrun-names.exe", "skaldrun-names", "Имена фэнтезийных героев в командной строке"},
};
// The tests use this pointer without a check, so main refuses to run them while it is null.
const Program* program = nullptr;

using Bytes = std::vector<std::uint8_t>;

// The low byte comes first: 19 04 reads as 0x0419. Reading past the end makes at() throw, which
// fails the test instead of returning stray memory.
std::uint16_t read16(const Bytes& data, std::size_t at)
{
    return static_cast<std::uint16_t>(data.at(at) | data.at(at + 1) << 8);
}

// The high half is widened before the shift, so a top bit that is set never lands in the sign of
// an int. The bytes BD 04 EF FE give 0xFEEF04BD.
std::uint32_t read32(const Bytes& data, std::size_t at)
{
    return read16(data, at) | static_cast<std::uint32_t>(read16(data, at + 2)) << 16;
}

std::size_t alignTo4(std::size_t offset)
{
    // Rounds up: 5 becomes 8, and 8 stays 8.
    return (offset + 3) & ~std::size_t{3};
}

// A null-terminated UTF-16 string at `at`, as UTF-8; `at` moves past it.
std::string readUtf16(const Bytes& data, std::size_t& at)
{
    std::string text;
    for (std::uint16_t unit; (unit = read16(data, at)) != 0; at += 2) {
        if (unit < 0x80) {
            text += static_cast<char>(unit);
        } else if (unit < 0x800) {
            // Two bytes are enough for Cyrillic: unit 0x0413 gives 0xC0 | 0x10 and 0x80 | 0x13,
            // that is D0 93.
            text += static_cast<char>(0xC0 | unit >> 6);
            text += static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | unit >> 12);
            text += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
    // The loop stops with `at` still on the null, so it is stepped over here.
    at += 2;
    return text;
}

struct Resource {
    std::uint16_t type;
    std::uint16_t name;
    std::uint16_t language;
    Bytes data;
};

// A .res file is a row of resources, each a header then its data, every
// piece aligned to four bytes. It opens with an empty resource.
std::vector<Resource> readResources(const Bytes& file)
{
    std::vector<Resource> resources;
    // A header with numeric type and name takes 32 bytes, the least there can be, so a shorter
    // tail is not read as a resource.
    for (std::size_t at = 0; at + 32 <= file.size();) {
        const std::uint32_t dataSize = read32(file, at);
        const std::uint32_t headerSize = read32(file, at + 4);
        std::size_t field = at + 8;
        // 0xFFFF says that a number follows in the next two bytes. Otherwise the id is a string,
        // which is skipped and reported as 0. Either way `field` ends just past the id, ready for
        // the next one.
        auto readId = [&] {
            if (read16(file, field) == 0xFFFF) {
                const std::uint16_t id = read16(file, field + 2);
                field += 4;
                return id;
            }
            readUtf16(file, field);
            return std::uint16_t{0};
        };
        Resource resource;
        resource.type = readId();
        resource.name = readId();
        field = alignTo4(field);
        // Four bytes of data version and two of memory flags come before the language.
        resource.language = read16(file, field + 6);
        const std::size_t dataStart = at + headerSize;
        resource.data.assign(file.begin() + dataStart, file.begin() + dataStart + dataSize);
        // This drops the empty resource that opens the file.
        if (dataSize != 0)
            resources.push_back(std::move(resource));
        // The data size leaves out the padding, so the next header is found by rounding up.
        at = alignTo4(dataStart + dataSize);
    }
    return resources;
}

// One node of a version record: its key, its value's bytes, its children.
struct VersionNode {
    std::string key;
    std::uint16_t valueType = 0;
    Bytes value;
    std::vector<VersionNode> children;
};

// Offsets count from the start of the whole record, so a child is read from the same bytes at its
// own offset, and its children in turn by recursion.
VersionNode readNode(const Bytes& data, std::size_t at)
{
    const std::size_t end = at + read16(data, at);
    const std::uint16_t valueLength = read16(data, at + 2);
    VersionNode node;
    node.valueType = read16(data, at + 4);
    std::size_t field = at + 6;
    node.key = readUtf16(data, field);
    field = alignTo4(field);
    // Text values count their length in UTF-16 units, binary ones in bytes.
    const std::size_t valueBytes = node.valueType == 1 ? valueLength * 2u : valueLength;
    node.value.assign(data.begin() + field, data.begin() + field + valueBytes);
    // A node's length covers its children but not the padding after it. A child at 92 with length
    // 77 ends at 169, so the next one starts at 172.
    for (field = alignTo4(field + valueBytes); field < end; field = alignTo4(field + read16(data, field)))
        node.children.push_back(readNode(data, field));
    return node;
}

// The pointer leads into `node` and lasts no longer than it does. A missing key gives null, which
// the callers assert against before going on.
const VersionNode* child(const VersionNode& node, const std::string& key)
{
    for (const VersionNode& candidate : node.children)
        if (candidate.key == key)
            return &candidate;
    return nullptr;
}

std::string textOf(const VersionNode& node)
{
    std::size_t at = 0;
    // An empty value has not even a null to stop at, so it never reaches readUtf16.
    return node.value.empty() ? std::string() : readUtf16(node.value, at);
}

class VersionRecord : public testing::Test {
protected:
    void SetUp() override
    {
        std::ifstream in(resourcePath, std::ios::binary);
        // A fatal failure here also keeps the test's body from running on an empty list.
        ASSERT_TRUE(in) << "cannot read " << resourcePath;
        const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (Resource& resource : readResources(file))
            resources.push_back(std::move(resource));
    }

    const Resource* find(std::uint16_t type) const
    {
        for (const Resource& resource : resources)
            if (resource.type == type)
                return &resource;
        return nullptr;
    }

    std::vector<Resource> resources;
};

constexpr std::uint16_t RT_ICON = 3;
constexpr std::uint16_t RT_GROUP_ICON = 14;
constexpr std::uint16_t RT_VERSION = 16;
constexpr std::uint16_t RT_MANIFEST = 24;

// The copyright line as LICENSE gives it.
std::string copyrightLine()
{
    std::ifstream licence(SKALDRUN_LICENSE_FILE);
    for (std::string line; std::getline(licence, line);)
        if (line.rfind("Copyright ", 0) == 0)
            return line;
    return {};
}

TEST_F(VersionRecord, NumericVersionsAreTheProjectsInFourParts)
{
    const Resource* version = find(RT_VERSION);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->language, 0x0419);
    const VersionNode root = readNode(version->data, 0);
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    ASSERT_EQ(root.value.size(), 52u);
    EXPECT_EQ(read32(root.value, 0), 0xFEEF04BDu);  // the fixed part's signature
    // File and product versions, each as its high and low halves: 1.0 and 0.0.
    for (std::size_t field : {8u, 16u})
        EXPECT_EQ(read32(root.value, field), 0x00010000u);
    for (std::size_t field : {12u, 20u})
        EXPECT_EQ(read32(root.value, field), 0u);
    EXPECT_EQ(read32(root.value, 36), 1u);  // an application
}

TEST_F(VersionRecord, RussianStringsInCodePage1251)
{
    const Resource* version = find(RT_VERSION);
    ASSERT_NE(version, nullptr);
    const VersionNode root = readNode(version->data, 0);
    const VersionNode* strings = child(root, "StringFileInfo");
    ASSERT_NE(strings, nullptr);
    ASSERT_EQ(strings->children.size(), 1u);
    const VersionNode& table = strings->children.front();
    EXPECT_EQ(table.key, "041904E3");

    const std::map<std::string, std::string> expected{
        {"CompanyName", SKALDRUN_AUTHOR},
        {"FileDescription", program->description},
        {"FileVersion", "1.0.0.0"},
        {"InternalName", program->internalName},
        {"LegalCopyright", copyrightLine()},
        {"LegalTrademarks", ""},
        {"OriginalFilename", program->fileName},
        {"ProductName", "Skaldrun"},
        {"ProductVersion", "1.0"},
        {"Comments", program->description},
    };
    std::map<std::string, std::string> found;
    for (const VersionNode& entry : table.children)
        found[entry.key] = textOf(entry);
    EXPECT_EQ(found, expected);
    EXPECT_NE(found["LegalCopyright"].find("Skaldrun"), std::string::npos);

    const VersionNode* variables = child(root, "VarFileInfo");
    ASSERT_NE(variables, nullptr);
    const VersionNode* translation = child(*variables, "Translation");
    ASSERT_NE(translation, nullptr);
    ASSERT_EQ(translation->value.size(), 4u);
    EXPECT_EQ(read16(translation->value, 0), 0x0419);
    EXPECT_EQ(read16(translation->value, 2), 1251);
}

// The manifest names the program and its version; the rest, the same for
// both programs, the Windows tests check in the executables.
TEST_F(VersionRecord, ManifestNamesTheProgramAndItsVersion)
{
    const Resource* manifest = find(RT_MANIFEST);
    ASSERT_NE(manifest, nullptr);
    // Windows takes the manifest with id 1 as the one for the program's own process.
    EXPECT_EQ(manifest->name, 1u);
    const std::string text(manifest->data.begin(), manifest->data.end());
    EXPECT_NE(text.find("<assemblyIdentity type=\"win32\" name=\"" + program->internalName
                  + "\" version=\"1.0.0.0\""),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("<description>" + program->internalName + "</description>"), std::string::npos);
}

TEST_F(VersionRecord, OneIconOf32By32In16Colours)
{
    const Resource* group = find(RT_GROUP_ICON);
    ASSERT_NE(group, nullptr);
    // Three 16-bit words open the group, the last being the count. The first image's entry starts
    // at 6 with width, height and colours, and its bits per pixel are at 12.
    ASSERT_EQ(read16(group->data, 4), 1u);  // one image
    EXPECT_EQ(group->data.at(6), 32);
    EXPECT_EQ(group->data.at(7), 32);
    EXPECT_EQ(group->data.at(8), 16);
    EXPECT_EQ(read16(group->data, 12), 4u);

    const Resource* icon = find(RT_ICON);
    ASSERT_NE(icon, nullptr);
    // An icon's data starts straight with a 40-byte bitmap header, with no file header before it.
    EXPECT_EQ(read32(icon->data, 0), 40u);
    EXPECT_EQ(read32(icon->data, 4), 32u);
    EXPECT_EQ(read32(icon->data, 8), 64u);  // the picture and its mask
    EXPECT_EQ(read16(icon->data, 14), 4u);
}

}  // namespace

int main(int argc, char** argv)
{
    // GoogleTest takes its own options out of argv first, so the count of three below is of the
    // program's own arguments.
    testing::InitGoogleTest(&argc, argv);
    for (const Program& candidate : programs)
        if (argc == 3 && argv[2] == candidate.fileName)
            program = &candidate;
    if (program == nullptr) {
        std::fprintf(stderr, "usage: %s COMPILED.res Skaldrun.exe|skaldrun-names.exe\n", argv[0]);
        return 2;
    }
    resourcePath = argv[1];
    return RUN_ALL_TESTS();
}
