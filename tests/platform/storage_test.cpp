/*
 * Checks that saves survive crashes, full disks, damaged files and odd paths, in a temporary
 * folder on the real file system. Faults are injected by a function that is asked at each step of
 * a write and may answer with an error. Failures surface in two ways that the fixture records:
 * lines on the console, and troubles told through the save watch, which leaves out repeats. Most
 * tests read a result back through a second JsonFile, so they see the disk and not the first
 * object's memory.
 */
#include "fakes/fake_platform.hpp"
#include "platform/base/error.hpp"
#include "platform/storage/atomic_write.hpp"
#include "platform/storage/folder_lock.hpp"
#include "platform/storage/json_file.hpp"
#include "platform/storage/save_watch.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace qdl::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

struct Storage : testing::Test {
    TemporaryFolder folder;
    fs::path path = folder.path() / "box.json";
    std::vector<std::string> lines;
    // The order of these members matters: the console writes into the lines above it, and the
    // watch takes the console.
    Console console{[this](std::string_view line) { lines.emplace_back(line); }};
    SaveWatch watch{console};
    std::vector<SaveTrouble> told;
    Owner owner;

    void SetUp() override {
        watch.changes.add(owner, [this](SaveTrouble trouble) { told.push_back(trouble); });
    }

    // Builds a fault that strikes at one step; for the others it returns an empty error code,
    // which lets the write go on.
    static WriteFault failing(WriteStep failing, std::errc error) {
        return [=](WriteStep step) { return step == failing ? std::make_error_code(error) : std::error_code(); };
    }
};

TEST_F(Storage, ACrashOrFailureAtAnyStepLeavesAWholeFile) {
    using enum WriteStep;
    for (const WriteStep failing : {create, write, syncFile, rename, syncFolder}) {
        SCOPED_TRACE(static_cast<int>(failing));
        folder.write("box.json", "the old content");
        // By the time the folder is synced the rename is done, so a failure there leaves the new
        // content, while the four earlier steps leave the old.
        const std::string expected = failing == syncFolder ? "new" : "the old content";
        const auto failure = writeAtomically(path, "new", [&](WriteStep step) {
            if (step != failing)
                return std::error_code();
            // Read in the middle of the write, at the moment when the step is due, to see what a
            // crash at this point would leave on disk.
            EXPECT_EQ(folder.read("box.json"), expected) << "had the process died here";
            return std::make_error_code(std::errc::no_space_on_device);
        });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->step, failing);
        EXPECT_EQ(failure->error, std::errc::no_space_on_device);
        EXPECT_EQ(folder.read("box.json"), expected);
        EXPECT_FALSE(fs::exists(folder.path() / "box.json.tmp"));
    }
}

TEST_F(Storage, TheDraftOfACrashedSaveDoesNotLeakIntoTheNext) {
    // The draft is longer than the new content, so writing over it without emptying it first would
    // leave its tail in the saved file.
    folder.write("box.json.tmp", "a long draft, left behind");
    // The result holds a failure or nothing, so false means that the write succeeded.
    EXPECT_FALSE(writeAtomically(path, "new"));
    EXPECT_EQ(folder.read("box.json"), "new");
}

TEST_F(Storage, ALinkAtTheDraftsNameIsNeverWrittenThrough) {
    const TemporaryFolder outside;
    outside.write("kept.txt", "not the game's");
    // One target exists and one does not: following the link would overwrite the first and create
    // the second.
    for (const auto* target : {"kept.txt", "made.txt"}) {
        SCOPED_TRACE(target);
        fs::create_symlink(outside.path() / target, folder.path() / "box.json.tmp");
        EXPECT_FALSE(writeAtomically(path, "new"));
        EXPECT_EQ(folder.read("box.json"), "new");
        // The link must not be renamed into place either, or the next read would go outside the
        // folder.
        EXPECT_FALSE(fs::is_symlink(path));
    }
    EXPECT_EQ(outside.read("kept.txt"), "not the game's");
    EXPECT_FALSE(fs::exists(outside.path() / "made.txt"));
}

TEST_F(Storage, AFailedSaveIsToldOnceAndTriedAgain) {
    folder.write("box.json", R"({"coins": 1})");
    JsonFile file(path, watch);
    file.object()["coins"] = 2;
    EXPECT_FALSE(file.save(failing(WriteStep::write, std::errc::no_space_on_device)));
    file.object()["coins"] = 3;
    // A different step fails with the same cause, so the console gets a second line while the
    // listener is not told again.
    EXPECT_FALSE(file.save(failing(WriteStep::syncFile, std::errc::no_space_on_device)));
    EXPECT_THAT(lines, ElementsAre(HasSubstr("cannot save"), HasSubstr("cannot save")));
    EXPECT_THAT(told, ElementsAre(SaveTrouble::diskFull));
    // The disk still has the old value, whereas the object in memory keeps 3 for the next try.
    EXPECT_EQ(JsonFile(path, watch).object()["coins"], 1);

    EXPECT_TRUE(file.save());
    EXPECT_EQ(JsonFile(path, watch).object()["coins"], 3);
    EXPECT_EQ(watch.shown(), SaveTrouble::none);
}

TEST_F(Storage, AFileThatIsReplacedIsSavedEvenIfItsFolderCannotBeSynced) {
    JsonFile file(path, watch);
    file.object()["coins"] = 2;
    // The rename has already happened when this step fails, so the save counts as done: one line
    // on the console and no trouble told.
    EXPECT_TRUE(file.save(failing(WriteStep::syncFolder, std::errc::io_error)));
    EXPECT_EQ(JsonFile(path, watch).object()["coins"], 2);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("is saved, but a power cut could still undo it")));
    EXPECT_THAT(told, testing::IsEmpty());
}

TEST_F(Storage, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
    const std::string tooDeep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // Cut short, empty, an array where an object is needed, a number too large for a double, and
    // nesting deep enough to exhaust the stack of a parser that recurses.
    const std::vector<std::string> contents{R"({"coins": 12)", "", "[1, 2]", R"({"a": 1e999})", tooDeep};
    for (const auto& content : contents) {
        folder.write("box.json", content);
        JsonFile file(path, watch);
        // The damaged file has been moved aside, so saving here cannot destroy it and writes an
        // empty object.
        file.save();
        EXPECT_EQ(folder.read("box.json"), "{}\n");
    }
    // The numbers count up from 1 in the order of the damage, and no copy replaces an earlier one.
    for (int number = 1; const auto& content : contents)
        EXPECT_EQ(folder.read("box.json.damaged-" + std::to_string(number++)), content);
    EXPECT_EQ(lines.size(), contents.size());
}

TEST_F(Storage, AFileLargerThanAnySaveIsDamagedAndNotRead) {
    folder.write("box.json", "{}");
    // Grows the file to one byte over the limit; the added bytes read as zeros.
    fs::resize_file(path, largestSave + 1);
    JsonFile file(path, watch);
    EXPECT_THAT(lines, ElementsAre(HasSubstr(fmt::format("is damaged (it holds {} bytes", largestSave + 1))));
    EXPECT_EQ(fs::file_size(folder.path() / "box.json.damaged-1"), largestSave + 1);
}

/// Read as root, a file that may not be read is a link that goes round in circles, or one whose reading fails.
TEST_F(Storage, AFileThatCannotBeReadIsNeverSavedOver) {
    struct Case {
        fs::path target;
        std::string why;
        SaveTrouble trouble;
    };
    // Opening a pipe to read can wait for a writer and /dev/zero has no end, so the kind of file
    // has to be known before it is read.
    ASSERT_EQ(::mkfifo((folder.path() / "pipe").c_str(), S_IRUSR | S_IWUSR), 0);
    for (const auto& [target, why, trouble] :
         {Case{"box.json", "Too many levels of symbolic links", SaveTrouble::readFailed},
          Case{"/proc/self/mem", "Input/output error", SaveTrouble::readFailed},
          Case{folder.path() / "pipe", "it is no regular file", SaveTrouble::readNoFile},
          Case{"/dev/zero", "it is no regular file", SaveTrouble::readNoFile}}) {
        SCOPED_TRACE(target);
        lines.clear();
        // The first target names the link itself, relative to its folder, and so makes the circle.
        fs::create_symlink(target, path);
        {
            JsonFile file(path, watch);
            EXPECT_THAT(lines, ElementsAre(HasSubstr("cannot read " + path.string() + ": " + why)));
            EXPECT_EQ(watch.shown(), trouble);
            file.object()["coins"] = 5;
            // An unread file may still hold good data, so the save is refused instead of replacing
            // it with what is in memory.
            EXPECT_FALSE(file.save());
        }
        // Checked after the JsonFile has gone, so that its end is covered as well.
        EXPECT_EQ(fs::read_symlink(path), target);
        EXPECT_FALSE(fs::exists(folder.path() / "box.json.damaged-1"));
        fs::remove(path);
    }
    // Four files but two troubles: neighbours in the list share one, and a repeat is not told.
    EXPECT_THAT(told, ElementsAre(SaveTrouble::readFailed, SaveTrouble::readNoFile));
}

TEST_F(Storage, ATroubleIsToldOnceWhateverItHitsAndAgainWhenItChanges) {
    const fs::path box = "box.json";
    const fs::path boards = "boards.json";
    using enum SaveTrouble;
    for (const auto& [file, trouble] : std::vector<std::pair<fs::path, SaveTrouble>>{{box, diskFull},
                                                                                     {boards, diskFull},
                                                                                     {box, diskFull},
                                                                                     {box, none},
                                                                                     {boards, diskFull},
                                                                                     {boards, writeFailed},
                                                                                     {boards, none},
                                                                                     {box, diskFull}})
        watch.report(file, trouble);
    // When box recovers, boards still has the full disk, so the trouble stands and its next report
    // is not told again. Only after boards has recovered too is the last diskFull news.
    EXPECT_THAT(told, ElementsAre(diskFull, writeFailed, diskFull));
}

TEST_F(Storage, BrokenUtf8DoesNotCostTheSave) {
    JsonFile file(path, watch);
    // The byte 0xff cannot occur in UTF-8, so a strict writer of JSON would refuse the whole
    // object.
    file.object() = {{"name", "Bo\xff"}, {"coins", 3}};
    file.save();
    EXPECT_EQ(JsonFile(path, watch).object()["coins"], 3);
}

TEST_F(Storage, AFolderServesOneAppAtATime) {
    // Neither folder exists yet, so the lock has to cope with a path that is two levels short.
    const auto data = folder.path() / "new/data";
    {
        const FolderLock first(data, watch);
        EXPECT_THAT([&] { FolderLock second(data, watch); }, testing::ThrowsMessage<Error>(HasSubstr("another copy")));
    }
    // The first lock ended with its scope, which frees the folder for the next.
    EXPECT_NO_THROW(FolderLock(data, watch));
}

} // namespace
} // namespace qdl::test
