#include "fakes/fake_platform.hpp"
#include "platform/base/error.hpp"
#include "platform/storage/atomic_write.hpp"
#include "platform/storage/folder_lock.hpp"
#include "platform/storage/json_file.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace qdl::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Storage : testing::Test {
    TemporaryFolder folder;
    std::filesystem::path path = folder.path() / "box.json";
    std::vector<std::string> lines;
    Console console{[this](std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(Storage, ACrashOrFailureAtAnyStepLeavesAWholeFile) {
    using enum WriteStep;
    for (const WriteStep failing : {create, write, syncFile, rename, syncFolder}) {
        SCOPED_TRACE(static_cast<int>(failing));
        folder.write("box.json", "the old content");
        const std::string expected = failing == syncFolder ? "new" : "the old content";
        const auto error = writeAtomically(path, "new", [&](WriteStep step) {
            if (step != failing)
                return std::error_code();
            EXPECT_EQ(folder.read("box.json"), expected) << "had the process died here";
            return std::make_error_code(std::errc::no_space_on_device);
        });
        EXPECT_EQ(error, std::errc::no_space_on_device);
        EXPECT_EQ(folder.read("box.json"), expected);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "box.json.tmp"));
    }
}

TEST_F(Storage, TheDraftOfACrashedSaveDoesNotLeakIntoTheNext) {
    folder.write("box.json.tmp", "a long draft, left behind");
    EXPECT_FALSE(writeAtomically(path, "new"));
    EXPECT_EQ(folder.read("box.json"), "new");
}

TEST_F(Storage, AFailedSaveIsToldAndTriedAgain) {
    folder.write("box.json", R"({"coins": 1})");
    JsonFile file(path, console);
    file.object()["coins"] = 2;
    std::filesystem::create_directory(folder.path() / "box.json.tmp");
    file.save();
    EXPECT_THAT(lines, ElementsAre(HasSubstr("cannot save")));
    EXPECT_EQ(JsonFile(path, console).object()["coins"], 1);

    std::filesystem::remove(folder.path() / "box.json.tmp");
    file.save();
    EXPECT_EQ(JsonFile(path, console).object()["coins"], 2);
}

TEST_F(Storage, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
    const std::string tooDeep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::vector<std::string> contents{R"({"coins": 12)", "", "[1, 2]", R"({"a": 1e999})", tooDeep};
    for (const auto& content : contents) {
        folder.write("box.json", content);
        JsonFile file(path, console);
        file.save();
        EXPECT_EQ(folder.read("box.json"), "{}\n");
    }
    for (int number = 1; const auto& content : contents)
        EXPECT_EQ(folder.read("box.json.damaged-" + std::to_string(number++)), content);
    EXPECT_EQ(lines.size(), contents.size());
}

TEST_F(Storage, BrokenUtf8DoesNotCostTheSave) {
    JsonFile file(path, console);
    file.object() = {{"name", "Bo\xff"}, {"coins", 3}};
    file.save();
    EXPECT_EQ(JsonFile(path, console).object()["coins"], 3);
}

TEST_F(Storage, AFolderServesOneAppAtATime) {
    const auto data = folder.path() / "new/data";
    {
        const FolderLock first(data, console);
        EXPECT_THAT([&] { FolderLock second(data, console); },
                    testing::ThrowsMessage<Error>(HasSubstr("another copy")));
    }
    EXPECT_NO_THROW(FolderLock(data, console));
}

} // namespace
} // namespace qdl::test
