/*
 * Runs a child process whose standard streams are files in a scratch folder. `RunProgram` writes
 * the input before the start, waits for the child to end, and only then reads its output or, on
 * failure, its error text.
 */
#include "bake/frame/Program.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/frame/Files.h"

namespace Bake {
namespace {

/// The standard streams are files in `streams`: unlike pipes, files never fill up and stall either side.
pid_t Start(std::vector<std::string> command, const ScratchFolder& streams) {
    // `argv` needs writable strings and a null at the end. The pointers lead into this function's
    // own copy of `command`, which lasts until the spawn call is over.
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, (streams / "in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (streams / "out").c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (streams / "err").c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    pid_t process = 0;
    const int error = posix_spawnp(&process, command.at(0).c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // `posix_spawnp` hands back its error code as the result, so `errno` is not consulted.
    if (error != 0) throw std::runtime_error(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));
    return process;
}

bool EndsWell(pid_t process) {
    int status = 0;
    // A signal may interrupt the wait while the child still runs, so EINTR means waiting again.
    while (waitpid(process, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    // A child that was killed by a signal has no exit status and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string RunProgram(const std::vector<std::string>& command, std::string_view input) {
    const ScratchFolder streams;
    WriteFile(streams / "in", input);
    if (EndsWell(Start(command, streams))) return ReadFile(streams / "out");
    throw std::runtime_error(fmt::format("{} failed: {}", command[0], ReadFile(streams / "err")));
}

}  // namespace Bake
