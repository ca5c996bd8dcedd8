#include "bench/shown_program.hpp"

#include "bench/gauges.hpp"
#include "platform/base/error.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <thread>

namespace qdl::bench {
namespace {

constexpr int reportDescriptor = 3; ///< Where the preloaded probe writes.

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> environmentWithProbe() {
    std::vector<std::string> variables{"LD_PRELOAD=" QUENDRAL_FIRST_PICTURE};
    for (char** variable = environ; *variable != nullptr; ++variable)
        variables.emplace_back(*variable);
    return variables;
}

pid_t spawn(Command& command, int report) {
    auto environment = environmentWithProbe();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, report, reportDescriptor);
    pid_t process = 0;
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

    const Stopwatch stopwatch;
    process_ = spawn(command, reporting);
    close(reporting);
    char report = 0;
    const bool isShown = read(listening, &report, 1) == 1;
    startTime_ = stopwatch.elapsed();
    close(listening);
    if (!isShown) {
        stop();
        throw Error(command.front() + " has shown no picture");
    }
}

ShownProgram::~ShownProgram() {
    stop();
}

double ShownProgram::peakMemory() const {
    return memoryOf(process_, "VmHWM");
}

double ShownProgram::loadDuring(Millis time) const {
    clockid_t clock{};
    clock_getcpuclockid(process_, &clock);
    const Stopwatch processor(clock);
    const Stopwatch wall;
    std::this_thread::sleep_for(time);
    return processor.elapsed() / wall.elapsed();
}

void ShownProgram::stop() const {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
}

} // namespace qdl::bench
