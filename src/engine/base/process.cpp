/*
 * Starts a program directly with an argument list and waits for its exit status.
 */
#include "engine/base/process.h"

#include <cerrno>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mirabolt {

bool run_outside_program(const std::string& path, std::vector<std::string> arguments) {
    // By convention a program's first argument is its own path.
    arguments.insert(arguments.begin(), path);
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    // The pointers are taken only after the insertion, which may move the strings.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), nullptr, nullptr, pointers.data(), environ) != 0) return false;

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal can interrupt the wait while the child still runs, so only other errors give
        // up.
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace mirabolt
