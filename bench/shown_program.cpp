/*
 * Starts a program with a probe preloaded, waits for its first picture and measures the process
 * while it runs. The constructor does the whole start in order: it notes the time, spawns the
 * child, blocks until the probe's line comes through a pipe, and splits that line into phases. An
 * object therefore exists only for a start that was reported in full. The later measurements read
 * the live process by its id, and the destructor kills it.
 */
#include "bench/shown_program.hpp"

#include "bench/gauges.hpp"
#include "platform/base/error.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdint>
#include <sstream>
#include <thread>

namespace qdl::bench {
namespace {

constexpr int reportDescriptor = 3; ///< Where the preloaded probe writes.
// Must match the number of names that phasesOf unpacks.
constexpr int reportedMoments = 5;
constexpr int pictureLimitMs = 30'000; ///< A start that shows nothing by then has hung.

/// On the clock of the probe's report.
Millis monotonicNow() {
    // The monotonic clock is the same in all processes, so a moment taken here can be subtracted
    // from one that the child reports.
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// The probe's line, or an empty text if the program has ended, or hung, without a picture.
std::string readReport(int listening) {
    std::string report;
    std::array<char, 64> buffer{};
    // A pipe carries bytes, not lines, so the report may come in pieces; the newline marks its
    // end.
    while (!report.ends_with('\n')) {
        pollfd waiting{.fd = listening, .events = POLLIN, .revents = 0};
        // The result is 0 when time runs out and negative on a fault. The limit starts anew with
        // each wait.
        if (poll(&waiting, 1, pictureLimitMs) <= 0)
            return {};
        const ssize_t count = read(listening, buffer.data(), buffer.size());
        // Zero means that the last writing end is closed; a line cut short by that is dropped.
        if (count <= 0)
            return {};
        report.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return report;
}

/// Throws an Error for a report that is not the probe's.
StartPhases phasesOf(const std::string& report, Millis spawned) {
    std::array<std::int64_t, reportedMoments> nanoseconds{};
    std::istringstream words(report);
    for (std::int64_t& moment : nanoseconds)
        if (!(words >> moment))
            throw Error("the start probe has written \"" + report + "\"");
    auto [main, driver, renderer, drawn, shown] = nanoseconds;
    // The stretch up to the renderer then counts as the program's own work: with main at 10 ms,
    // driver 0 and renderer at 40 ms, toDriver is 30 ms and renderer 0.
    if (driver == 0) // Software rendering.
        driver = renderer;
    const auto between = [](std::int64_t from, std::int64_t to) { return Millis(std::chrono::nanoseconds(to - from)); };
    // Each phase begins where the one before it ends, so their total is the time from the spawn to
    // the end of the first present.
    return {.toMain = Millis(std::chrono::nanoseconds(main)) - spawned,
            .toDriver = between(main, driver),
            .renderer = between(driver, renderer),
            .drawing = between(renderer, drawn),
            .presenting = between(drawn, shown)};
}

// The pointers lead into `texts`, which must outlive them unchanged. The null at the end is how
// posix_spawn finds the end of a list.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> environmentWithProbe() {
    std::vector<std::string> variables{"LD_PRELOAD=" QUENDRAL_START_PHASES};
    for (char** variable = environ; *variable != nullptr; ++variable)
        variables.emplace_back(*variable);
    return variables;
}

pid_t spawn(Command& command, int report) {
    auto environment = environmentWithProbe();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The pipe's own ends close at exec, but this duplicate stays open in the child.
    posix_spawn_file_actions_adddup2(&files, report, reportDescriptor);
    pid_t process = 0;
    // Both lists of pointers are temporaries that live until the call returns. The fault is the
    // return value, not errno.
    const int fault = posix_spawn(&process, command.front().c_str(), &files, nullptr, pointersTo(command).data(),
                                  pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&files);
    if (fault != 0)
        throw Error("cannot start " + command.front());
    return process;
}

} // namespace

ShownProgram::ShownProgram(Command command) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw Error("cannot make a pipe");
    const auto [listening, reporting] = ends;

    // Taken before the spawn, so that toMain includes the making of the process.
    const Millis spawned = monotonicNow();
    process_ = spawn(command, reporting);
    // With this copy open, the pipe would never report its end, and a program that died early
    // would be noticed only at the time limit.
    close(reporting);
    const std::string report = readReport(listening);
    close(listening);
    if (report.empty()) {
        // A constructor that throws gets no destructor call, so the child must be ended here, and
        // likewise below.
        stop();
        throw Error(command.front() + " has shown no picture");
    }
    try {
        phases_ = phasesOf(report, spawned);
    } catch (const Error&) {
        stop();
        throw;
    }
}

ShownProgram::~ShownProgram() {
    stop();
}

double ShownProgram::peakMemory() const {
    // The kernel's high-water mark of resident memory, so a late reading covers the whole run so
    // far.
    return memoryOf(process_, "VmHWM");
}

double ShownProgram::loadDuring(Millis time) const {
    // This clock adds up the processor time of all the threads: 0.15 s of it in 3 s of waiting
    // gives 0.05, and several busy threads can give more than 1.
    clockid_t clock{};
    clock_getcpuclockid(process_, &clock);
    const Stopwatch processor(clock);
    const Stopwatch wall;
    std::this_thread::sleep_for(time);
    return processor.elapsed() / wall.elapsed();
}

void ShownProgram::stop() const {
    kill(process_, SIGKILL);
    // Reaps the child, so that it is gone before the next program is measured.
    waitpid(process_, nullptr, 0);
}

} // namespace qdl::bench
