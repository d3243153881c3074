// Other programs, started by a test.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace mirabolt {

// Whether the condition came true within a time that even a very busy machine keeps. Meanwhile the window,
// if there is one, takes its events.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

// One that is still running at the destructor is killed.
class ChildProcess {
public:
    // Its standard output and standard error go to these files.
    explicit ChildProcess(std::vector<std::string> command, const std::string& output = "/dev/null",
                          const std::string& errors = "/dev/null");
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void signal(int number) const;

    // Waits for the end. Nothing when it does not come, or a signal brought it.
    std::optional<int> exit_code();

private:
    pid_t id_ = 0;  // 0 once it has ended
    int status_ = 0;
};

}  // namespace mirabolt
