#include "about/sysinfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

using namespace std::string_literals;
using sysinfo::KeyHandle;
using sysinfo::LocalMachine;

constexpr long FileNotFound = 2;
constexpr long MoreData = 234;
constexpr std::uint32_t TypeExpandString = 2;
constexpr std::uint32_t TypeBinary = 3;

const std::string ProgramKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string FolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

struct StoredValue {
    std::uint32_t type;
    std::string bytes; // as stored, with a terminating NUL where the value has one
    std::optional<std::uint32_t> reportedSize = {}; // what the query says, if not the byte count
};

// A registry of keys under HKEY_LOCAL_MACHINE that behaves as the 8-bit calls do: a value that
// does not fit the buffer gives ERROR_MORE_DATA. It keeps a record of what was asked of it.
class FakeRegistry final : public sysinfo::Registry {
public:
    std::map<std::string, std::map<std::string, StoredValue>> keys;
    std::vector<std::string> openedPaths;
    int openKeys = 0;

    long openKey(KeyHandle root, const std::string &path, KeyHandle &key) override
    {
        openedPaths.push_back(path);
        const auto found = keys.find(path);
        if (root != LocalMachine || found == keys.end())
            return FileNotFound;
        key = KeyHandle(100 + std::distance(keys.begin(), found));
        ++openKeys;
        return sysinfo::Success;
    }

    long queryValue(KeyHandle key, const std::string &name, std::uint32_t &type,
        std::span<char> buffer, std::uint32_t &size) override
    {
        EXPECT_EQ(buffer.size(), sysinfo::ValueBufferSize);
        EXPECT_EQ(size, sysinfo::ValueBufferSize);
        EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](char c) { return c == '\0'; }));
        auto values = keys.begin();
        std::advance(values, key - 100);
        const auto found = values->second.find(name);
        if (found == values->second.end())
            return FileNotFound;
        const StoredValue &value = found->second;
        type = value.type;
        if (value.bytes.size() > buffer.size()) {
            size = std::uint32_t(value.bytes.size());
            return MoreData;
        }
        std::copy(value.bytes.begin(), value.bytes.end(), buffer.begin());
        size = value.reportedSize.value_or(std::uint32_t(value.bytes.size()));
        return sysinfo::Success;
    }

    void closeKey(KeyHandle) override { --openKeys; }

    // Latin-1 stands in for the system's 8-bit code page.
    std::string textFromAnsi(std::string_view bytes) const override
    {
        std::string utf8;
        for (const char c : bytes) {
            const auto code = static_cast<unsigned char>(c);
            if (code < 0x80) {
                utf8 += c;
            } else {
                utf8 += char(0xC0 | (code >> 6));
                utf8 += char(0x80 | (code & 0x3F));
            }
        }
        return utf8;
    }
};

struct KeyValueCase {
    const char *name;
    std::optional<StoredValue> value; // nullopt: the key has no such value
    std::string valueTextIn;
    std::optional<std::string> expectedText; // nullopt: the value counts as absent
};

void PrintTo(const KeyValueCase &c, std::ostream *out)
{
    *out << c.name;
}

class GetKeyValueTest : public ::testing::TestWithParam<KeyValueCase> { };

TEST_P(GetKeyValueTest, ReadsTheValueAsTheRulesSay)
{
    const KeyValueCase &c = GetParam();
    FakeRegistry registry;
    registry.keys[ProgramKey] = {};
    if (c.value)
        registry.keys[ProgramKey]["PATH"] = *c.value;
    const sysinfo::KeyValue read
        = sysinfo::GetKeyValue(registry, LocalMachine, ProgramKey, "PATH", c.valueTextIn);
    if (c.expectedText) {
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.value(), *c.expectedText);
    } else {
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error(), sysinfo::KeyValueFailure::Absent);
    }
    EXPECT_EQ(registry.openKeys, 0) << "the key is closed again";
}

const std::string Long1023(1023, 'a');
const std::string Long1024(1024, 'b');

INSTANTIATE_TEST_SUITE_P(Values, GetKeyValueTest,
    ::testing::Values(KeyValueCase { "StringWithItsNul",
                          StoredValue { 1, "C:\\Tools\\info.exe\0"s }, "", "C:\\Tools\\info.exe" },
        KeyValueCase { "StringWithoutNulKeepsEveryCharacter", StoredValue { 1, "abc" }, "", "abc" },
        KeyValueCase { "OnlyOneNulIsRemoved", StoredValue { 1, "abc\0\0"s }, "", "abc\0"s },
        KeyValueCase { "EmptyString", StoredValue { 1, "\0"s }, "old", "" },
        KeyValueCase { "AnsiTextBecomesUtf8", StoredValue { 1, "caf\xE9\0"s }, "", "caf\xC3\xA9" },
        KeyValueCase {
            "StringFillingTheBufferWithItsNul", StoredValue { 1, Long1023 + "\0"s }, "", Long1023 },
        KeyValueCase {
            "StringFillingTheBufferWithoutNul", StoredValue { 1, Long1024 }, "", Long1024 },
        KeyValueCase { "ValueOverTheBufferIsAbsent", StoredValue { 1, Long1024 + "\0"s }, "old",
            std::nullopt },
        KeyValueCase { "MissingValue", std::nullopt, "old", std::nullopt },
        KeyValueCase { "BinaryLeavesTheTextAsItCameIn", StoredValue { TypeBinary, "\x01\x02"s },
            "kept", "kept" },
        KeyValueCase { "ExpandableStringIsAnotherType",
            StoredValue { TypeExpandString, "%SystemRoot%\0"s }, "", "" },
        // Number values: the kept bytes from the last to the first as hexadecimal digits without
        // leading zeros, read after "&h" as a 32-bit whole number.
        KeyValueCase { "NumberOne", StoredValue { 4, "\x01\0\0\0"s }, "", "1" },
        KeyValueCase {
            "NumberWithEveryByteSet", StoredValue { 4, "\x78\x56\x34\x12"s }, "", "305419896" },
        KeyValueCase {
            "NumberAllOnesIsMinusOne", StoredValue { 4, "\xFF\xFF\xFF\xFF"s }, "", "-1" },
        KeyValueCase {
            "NumberBytesLoseTheirLeadingZero", StoredValue { 4, "\x02\x01\0\0"s }, "", "18" },
        KeyValueCase {
            "NumberAppendsToTheTextAsItCameIn", StoredValue { 4, "\x02\0\0\0"s }, "1", "4098" },
        KeyValueCase { "NumberAfterATextThatIsNoNumberStaysText", StoredValue { 4, "\x05\0\0\0"s },
            "xyz", "&hxyz005" },
        KeyValueCase { "NumberOverThirtyTwoBitsStaysText", StoredValue { 4, "\x05\0\0\0"s },
            "123456789", "&h123456789005" },
        KeyValueCase { "NumberWithNothingKept", StoredValue { 4, "\0"s }, "", "&h" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GetKeyValue, MissingKeyIsAbsent)
{
    FakeRegistry registry;
    const sysinfo::KeyValue read
        = sysinfo::GetKeyValue(registry, LocalMachine, ProgramKey, "PATH", "old");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), sysinfo::KeyValueFailure::Absent);
    EXPECT_EQ(registry.openKeys, 0);
}

TEST(GetKeyValue, ZeroSizeIsItsOwnFailureAndClosesTheKey)
{
    FakeRegistry registry;
    registry.keys[ProgramKey]["PATH"] = StoredValue { 1, "x\0"s, 0 };
    const sysinfo::KeyValue read
        = sysinfo::GetKeyValue(registry, LocalMachine, ProgramKey, "PATH", "");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), sysinfo::KeyValueFailure::ZeroSize);
    EXPECT_EQ(registry.openKeys, 0);
}

// Starts only the programs it knows.
class FakeStarter final : public sysinfo::ProcessStarter {
public:
    std::set<std::string> programs;
    std::vector<std::string> attempts;
    std::vector<std::string> started;

    bool startProgram(const std::string &program, sysinfo::WindowState state) override
    {
        EXPECT_EQ(state, sysinfo::WindowState::Normal);
        attempts.push_back(program);
        if (!programs.count(program))
            return false;
        started.push_back(program);
        return true;
    }
};

class FakeProbe final : public sysinfo::FileProbe {
public:
    std::set<std::string> files;
    mutable std::vector<std::string> probed;

    bool isPlainFile(const std::string &path) const override
    {
        probed.push_back(path);
        return files.count(path) != 0;
    }
};

const std::string SystemTool = "C:\\Windows\\system32\\msinfo32.exe";
const std::string ToolFolder = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";
const std::string FolderTool = ToolFolder + "\\MSINFO32.EXE";

struct LaunchCase {
    const char *name;
    std::optional<StoredValue> first; // "PATH" under the first key
    std::optional<StoredValue> second; // "MSINFO" under the second key
    bool folderHoldsTheTool;
    std::vector<std::string> expectedStarted;
    bool expectedMessage;
    bool expectedSecondLookup;
};

void PrintTo(const LaunchCase &c, std::ostream *out)
{
    *out << c.name;
}

class StartSysInfoTest : public ::testing::TestWithParam<LaunchCase> { };

TEST_P(StartSysInfoTest, StartsTheToolOrShowsTheMessage)
{
    const LaunchCase &c = GetParam();
    FakeRegistry registry;
    if (c.first)
        registry.keys[ProgramKey]["PATH"] = *c.first;
    if (c.second)
        registry.keys[FolderKey]["MSINFO"] = *c.second;
    FakeStarter starter;
    starter.programs = { SystemTool, FolderTool };
    FakeProbe probe;
    if (c.folderHoldsTheTool)
        probe.files = { FolderTool };
    std::vector<std::string> messages;

    sysinfo::StartSysInfo(
        registry, starter, probe, [&](std::string_view text) { messages.emplace_back(text); });

    EXPECT_EQ(starter.started, c.expectedStarted);
    EXPECT_EQ(messages,
        c.expectedMessage
            ? std::vector<std::string> { "System Information Is Unavailable At This Time" }
            : std::vector<std::string> {});
    const bool secondLookup
        = std::count(registry.openedPaths.begin(), registry.openedPaths.end(), FolderKey) != 0;
    EXPECT_EQ(secondLookup, c.expectedSecondLookup);
    EXPECT_EQ(registry.openKeys, 0);
}

INSTANTIATE_TEST_SUITE_P(Lookups, StartSysInfoTest,
    ::testing::Values(
        LaunchCase { "FirstEntryIsStartedAndTheSecondNotRead",
            StoredValue { 1, SystemTool + "\0"s }, StoredValue { 1, ToolFolder + "\0"s }, true,
            { SystemTool }, false, false },
        LaunchCase { "FolderOfTheSecondEntryWithTheTool", std::nullopt,
            StoredValue { 1, ToolFolder + "\0"s }, true, { FolderTool }, false, true },
        LaunchCase { "FolderOfTheSecondEntryWithoutTheTool", std::nullopt,
            StoredValue { 1, ToolFolder + "\0"s }, false, {}, true, true },
        LaunchCase { "BothAbsent", std::nullopt, std::nullopt, true, {}, true, true },
        LaunchCase { "FirstEntryNamingNoProgram", StoredValue { 1, "C:\\nowhere\\msinfo32.exe\0"s },
            StoredValue { 1, ToolFolder + "\0"s }, true, {}, true, false },
        LaunchCase { "EmptyFirstEntry", StoredValue { 1, "\0"s },
            StoredValue { 1, ToolFolder + "\0"s }, true, {}, true, false },
        LaunchCase { "FirstEntryOfAnotherType", StoredValue { TypeBinary, SystemTool },
            StoredValue { 1, ToolFolder + "\0"s }, true, {}, true, false },
        LaunchCase { "ZeroSizeFirstEntry", StoredValue { 1, SystemTool + "\0"s, 0 },
            StoredValue { 1, ToolFolder + "\0"s }, true, {}, true, false },
        LaunchCase { "FirstEntryOverTheBufferCountsAsAbsent",
            StoredValue { 1, std::string(1030, 'c') + "\0"s },
            StoredValue { 1, ToolFolder + "\0"s }, true, { FolderTool }, false, true },
        LaunchCase { "ZeroSizeSecondEntry", std::nullopt, StoredValue { 1, ToolFolder + "\0"s, 0 },
            true, {}, true, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StartSysInfo, ProbesTheFolderFollowedByTheProgramName)
{
    FakeRegistry registry;
    registry.keys[FolderKey]["MSINFO"] = StoredValue { 1, ToolFolder + "\0"s };
    FakeStarter starter;
    FakeProbe probe;
    sysinfo::StartSysInfo(registry, starter, probe, [](std::string_view) {});
    EXPECT_EQ(probe.probed, std::vector<std::string> { FolderTool });
    EXPECT_TRUE(starter.attempts.empty());
}

TEST(StartSysInfo, EveryPressStartsTheToolAgain)
{
    FakeRegistry registry;
    registry.keys[ProgramKey]["PATH"] = StoredValue { 1, SystemTool + "\0"s };
    FakeStarter starter;
    starter.programs = { SystemTool };
    FakeProbe probe;
    int messages = 0;
    for (int press = 0; press < 2; ++press)
        sysinfo::StartSysInfo(registry, starter, probe, [&](std::string_view) { ++messages; });
    EXPECT_EQ(starter.started, (std::vector<std::string> { SystemTool, SystemTool }));
    EXPECT_EQ(messages, 0);
}

} // namespace
