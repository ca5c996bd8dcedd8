/*
 * Plays one outing as a row of forked child processes that share a scratch folder, and has each
 * child die at a frame, die inside a save, or exit. Through a pipe the child tells what its saves
 * put in place, and the parent gathers this into a map from path to last content that lives
 * through the whole outing. When the pipe has run dry, the parent waits for the child, checks how
 * it ended, and holds the folder against the map and the milestones reached so far. The first
 * fault ends the outing.
 */
#include "kill/killing_round.hpp"

#include "kill/kill_switch.hpp"
#include "platform/base/error.hpp"
#include "platform/base/random.hpp"
#include "platform/storage/read_file.hpp"
#include "platform/storage/scratch_folder.hpp"
#include "soak/outing.hpp"
#include "soak/sitting.hpp"
#include "soak/tally.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <map>

namespace qdl::kill {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int longestSitting = 900; ///< Frames: long enough for a few saves, short enough for many kills.
constexpr int latestSave = 3;       ///< The save inside which a sitting dies counts up to this.
constexpr int faultStatus = 3;

/// How a sitting ends: at a frame, inside a save, or with an exit.
struct Ending {
    // At most one of the two is set. With neither, the sitting plays its frames and exits.
    std::optional<int> frame;
    std::optional<KillSwitch> killSwitch;
};

/// Without the frame or the save.
std::string_view kindOf(const Ending& ending) {
    // In the order of `Moment`, whose value is the index here. The texts are literals, so the
    // views returned stay valid as keys of `endings`.
    constexpr std::array moments{"killed before the file's sync", "killed after the file's sync",
                                 "killed after the rename", "killed after the folder's sync"};
    if (ending.frame)
        return "killed at a frame";
    if (ending.killSwitch)
        return moments.at(static_cast<std::size_t>(ending.killSwitch->moment));
    return "exited";
}

std::string describe(const Ending& ending) {
    if (ending.frame)
        return fmt::format("killed at frame {}", *ending.frame);
    if (ending.killSwitch)
        return fmt::format("{} in save {}", kindOf(ending), ending.killSwitch->save);
    return "exited";
}

/// The sittings take each ending in turn; chance picks the frame and the save.
Ending chooseEnding(int sitting, Random& whim) {
    constexpr int endings = 6;
    // Sittings 0 to 5 give a frame, the four moments in order and an exit; sitting 6 begins again.
    // Kind 3, for example, becomes `Moment` 2, after the rename.
    const int kind = sitting % endings;
    if (kind == 0)
        return {.frame = whim.upTo(longestSitting)};
    if (kind == endings - 1)
        return {};
    return {.killSwitch = KillSwitch{static_cast<Moment>(kind - 1), whim.upTo(latestSave)}};
}

/// In the child process: plays until the ending, and never returns.
[[noreturn]] void sit(const soak::Outing& outing, std::uint64_t whimSeed, const Ending& ending, int pipe) {
    int status = EXIT_SUCCESS;
    // The parent learns of the child's end only through `waitpid`, so a fault is turned into an
    // exit status of its own.
    try {
        Random whim(whimSeed);
        soak::Tally tally;
        arm(pipe, ending.killSwitch); // The start saves too.
        soak::Sitting sitting(outing, whim, tally, {});
        sitting.play(ending.frame.value_or(longestSitting));
        // SIGKILL cannot be caught: no destructor runs, and what was not yet saved is lost.
        if (ending.frame)
            ::raise(SIGKILL);
        sitting.driver().exit();
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        status = faultStatus;
    }
    std::fflush(stderr);
    ::_exit(status); // What the app leaves in memory is the soak's to look at.
}

/// The files that the child put in place, as it told them.
class Reports {
public:
    explicit Reports(int pipe) : pipe_(pipe) {}

    // Ends when no process holds the write end open any more, however the child died. The parent
    // must therefore close its own copy of that end first, or this would wait for ever.
    void readAll(std::map<fs::path, std::string>& saved) {
        std::array<char, 65536> block{};
        for (ssize_t count; (count = ::read(pipe_, block.data(), block.size())) != 0;)
            if (count > 0)
                parse(std::string_view(block.data(), static_cast<std::size_t>(count)), saved);
    }

private:
    // A block may end anywhere, so the bytes wait in `buffer_` until a record is whole. With
    // "a.json\n5\nhel" the path ends at 6 and the size at 8, so 9 + 5 = 14 bytes are needed; only
    // 12 are there, and the rest is awaited. The content is taken by its length and may hold
    // newlines.
    void parse(std::string_view bytes, std::map<fs::path, std::string>& saved) {
        buffer_.append(bytes);
        for (;;) {
            const auto pathEnd = buffer_.find('\n');
            const auto sizeEnd = pathEnd == std::string::npos ? pathEnd : buffer_.find('\n', pathEnd + 1);
            if (sizeEnd == std::string::npos)
                return;
            const auto size = std::stoul(buffer_.substr(pathEnd + 1, sizeEnd - pathEnd - 1));
            if (buffer_.size() < sizeEnd + 1 + size)
                return;
            saved[buffer_.substr(0, pathEnd)] = buffer_.substr(sizeEnd + 1, size);
            buffer_.erase(0, sizeEnd + 1 + size);
        }
    }

    int pipe_;
    std::string buffer_;
};

/// What must never go back once it was saved.
struct Milestones {
    // Empty until the first box is checked, which sets the day that all later ones must repeat.
    std::optional<json> installed;
    int gamesPlayed = 0;
    bool hasLanguage = false;

    void check(const json& box) {
        if (box.value("firstrun", 0) != 0)
            throw Error("the first run began again");
        if (installed && box["d_install"] != *installed)
            throw Error(fmt::format("the day of installing changed to {}", box["d_install"].dump()));
        installed = box["d_install"];
        // A missing count reads as 0, so losing the entry after a game was played is a fault too.
        // After 7, both 7 and 8 pass and 6 throws.
        if (box.value("r_ttlplay", 0) < gamesPlayed)
            throw Error(fmt::format("the games played went back from {}", gamesPlayed));
        gamesPlayed = box.value("r_ttlplay", 0);
        if (hasLanguage && box.value("lngset", "none") == "none")
            throw Error("the chosen language was forgotten");
        hasLanguage = box.value("lngset", "none") != "none";
    }
};

/// Every file holds what its last save put there, nothing lies set aside as damaged, and the progress holds.
void inspect(const fs::path& folder, const std::map<fs::path, std::string>& saved, Milestones& milestones) {
    // A file without a readable content differs even from an empty one. Files that the last
    // sitting did not touch are checked again as well.
    for (const auto& [file, content] : saved)
        if (const auto held = readFile(file); held != content)
            throw Error(fmt::format("{} does not hold what its last save put there: {} bytes in place of {}",
                                    file.filename().string(), held ? held->size() : 0, content.size()));
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged") != std::string::npos)
            throw Error(fmt::format("{} was set aside as damaged", entry.path().filename().string()));
    // The path must be spelled as the child told it; without such an entry the milestones are not
    // checked.
    if (const auto box = saved.find(folder / "status.json"); box != saved.end())
        milestones.check(json::parse(box->second));
}

/// Returns whether the child was killed, or throws if it ended in a fault.
bool awaitChild(pid_t child, const Ending& ending) {
    int status = 0;
    ::waitpid(child, &status, 0);
    const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    const bool hasExited = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    // Catches a crash by another signal as well as `faultStatus`.
    if (!wasKilled && !hasExited)
        throw Error(fmt::format("the sitting that was to be {} ended with status {}", describe(ending), status));
    // A save that never came is no fault, as a sitting may make fewer saves than the number
    // picked.
    if (ending.frame && !wasKilled)
        throw Error("the sitting was not killed at its frame");
    return wasKilled;
}

} // namespace

int playKillingOuting(std::uint64_t seed, int sittings, std::map<std::string_view, int>& endings) {
    const ScratchFolder saves;
    Random whim(seed);
    soak::Outing outing = soak::planOuting(seed, whim);
    outing.launch.dataFolder = saves.path();
    fmt::print("seed {}: {}\n", seed, soak::describe(outing));

    std::map<fs::path, std::string> saved;
    Milestones milestones;
    for (int sitting = 0; sitting < sittings; ++sitting) {
        const Ending ending = chooseEnding(sitting, whim);
        const auto whimSeed = static_cast<std::uint64_t>(whim.upTo(1'000'000));
        std::array<int, 2> pipe{};
        if (::pipe(pipe.data()) != 0)
            throw Error("cannot make a pipe");
        // Otherwise the child would inherit the unprinted text in its copy of the buffer and could
        // print it again.
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe[0]);
            sit(outing, whimSeed, ending, pipe[1]);
        }
        ::close(pipe[1]);
        // Reading comes before waiting: a pipe holds a limited number of bytes, and a child that
        // fills it would block and never end.
        Reports(pipe[0]).readAll(saved);
        ::close(pipe[0]);
        try {
            // Counted by how it really ended: a sitting whose save never came goes under "exited".
            if (awaitChild(child, ending))
                ++endings[kindOf(ending)];
            else
                ++endings["exited"];
            inspect(saves.path(), saved, milestones);
        } catch (const Error& fault) {
            fmt::print("FAULT with seed {} in sitting {}, {}: {}\n", seed, sitting + 1, describe(ending), fault.what());
            return 1;
        }
        // Left in place, the gift would be put in the purse again at the next start.
        outing.gift.reset();
        outing.simulation.seed = static_cast<std::uint64_t>(whim.upTo(1'000'000));
    }
    return 0;
}

} // namespace qdl::kill
