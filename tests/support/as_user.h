// Runs a piece of a test as another user, in a child process (the test runs as root).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// `work` runs in a child as user and group `uid`; its exit status, or -1.
inline int AsUser(uid_t uid, const std::function<int()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        if (setresgid(uid, uid, uid) != 0 || setresuid(uid, uid, uid) != 0) _exit(99);
        _exit(work());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Two users of this test process's own, so that parallel runs do not meet.
inline uid_t TestUser(int which) { return 200000 + static_cast<uid_t>(getpid() % 100000) * 2 + which; }
