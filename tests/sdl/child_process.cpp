/*
 * Starts a program with posix_spawnp, sends its output to files and keeps track of it by its
 * process id. An id of 0 means that there is nothing left to signal or wait for. The constructor
 * sets the id, a successful wait in exit_code clears it, and after that signal and the destructor
 * do nothing.
 */
#include "sdl/child_process.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/backend/clock.h"

namespace mirabolt {

bool eventually(const std::function<bool()>& condition) {
    const double deadline = clock_seconds() + 30;
    while (!condition()) {
        if (clock_seconds() > deadline) return false;
        sleep_ms(5);
    }
    return true;
}

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& output,
                           const std::string& errors) {
    // One element more than the words stays null, as the end of the argument list.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    const int error = posix_spawnp(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

ChildProcess::~ChildProcess() {
    if (id_ == 0) return;
    // SIGKILL cannot be caught, so the blocking wait that follows comes to an end and leaves no
    // zombie.
    signal(SIGKILL);
    ::waitpid(id_, nullptr, 0);
}

void ChildProcess::signal(int number) const {
    if (id_ != 0) ::kill(id_, number);
}

std::optional<int> ChildProcess::exit_code() {
    // With WNOHANG the wait gives 0 while the process runs. After a timeout the id stays, so the
    // destructor can still kill it.
    if (id_ != 0 && !eventually([this] { return ::waitpid(id_, &status_, WNOHANG) == id_; })) {
        return std::nullopt;
    }
    id_ = 0;
    return WIFEXITED(status_) ? std::optional(WEXITSTATUS(status_)) : std::nullopt;
}

}  // namespace mirabolt
