// The single-instance lock, its private folder and the show request of a
// second copy.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/kernel/kernel.h"
#include "tests/support/as_user.h"
#include "tests/support/scratch_folder.h"

namespace {

// The name given to the lock, the listener and the show requests alike; the tests look for it on
// disk as "tw-test.sock" and "tw-test.lock".
constexpr char kName[] = "tw-test";

// What the listener has handed to the program.
struct ShowLog {
    // Guards `tokens`, which the listener's thread fills while the test's thread reads it.
    std::mutex mutex;
    std::condition_variable changed;
    // Tokens in order of arrival; a request without a token is an empty string, so it still counts
    // as a show.
    std::vector<std::string> tokens;
};

// One log for the whole process, so tokens left by one test would be seen by the next; SetUp()
// clears them.
ShowLog& Shows() {
    static ShowLog log;
    return log;
}

// The callback given to the listener. It appends under the mutex before it notifies, so a waiter
// that wakes finds the new token already there.
void RecordShow(const std::string& token) {
    std::lock_guard<std::mutex> lock(Shows().mutex);
    Shows().tokens.push_back(token);
    Shows().changed.notify_all();
}

// Waits for `count` shows (the listener works on its own thread) and takes them.
std::vector<std::string> TakeShows(size_t count) {
    std::unique_lock<std::mutex> lock(Shows().mutex);
    // The condition is checked before waiting, so a show that came earlier is not missed. After
    // ten seconds the wait gives up, and a show that never came turns into a failed comparison
    // instead of a hang.
    Shows().changed.wait_for(lock, std::chrono::seconds(10), [&] { return Shows().tokens.size() >= count; });
    // Takes the whole log, not just `count` entries, so a surplus show that has already arrived
    // makes the caller's exact comparison fail.
    return std::exchange(Shows().tokens, {});
}

// An environment variable set for one test and put back afterwards.
class ScopedVariable {
public:
    // Keeps the pointer `name` itself, so it must outlive the object; the fixture passes string
    // literals. The value is copied, because a later setenv() may invalidate what getenv()
    // returned.
    explicit ScopedVariable(const char* name) : m_name(name) {
        if (const char* value = std::getenv(name)) m_saved = value;
    }
    ~ScopedVariable() { Set(m_saved); }
    // nullopt removes the variable, while an empty string sets it to nothing. The two stay apart,
    // so the destructor can restore either state.
    void Set(const std::optional<std::string>& value) {
        if (value) {
            setenv(m_name, value->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    std::optional<std::string> m_saved;
};

// Connects to `path` and sends `bytes`; keeps the connection open if asked.
int SendRaw(const std::string& path, const std::string& bytes, bool endRequest = true) {
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // The address is zeroed and at most one byte less than its size is copied, so the path keeps
    // its terminating zero.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    // A dropped oversized request may end in EPIPE; only its delivery matters.
    (void)!send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // The caller now owns the descriptor and has to close it. In the other case the connection is
    // closed here and 0 only says that connecting worked.
    if (!endRequest) return fd;
    // Ends the outgoing stream, so the listener reads the end of the request right after the
    // bytes.
    shutdown(fd, SHUT_WR);
    close(fd);
    return 0;
}

// What AcquireInstanceLock says in a separate process.
enum class ChildSaw { TheLock = 10, AlreadyRunning = 11, Neither = 12, Crashed = 13 };

// Forks, tries the lock in the child and passes the outcome back as the exit status. A lock the
// child gets ends with the child, so the parent can take it afterwards.
ChildSaw AcquireInChild() {
    const pid_t child = fork();
    if (child == 0) {
        const platform::InstanceLock lock = platform::AcquireInstanceLock(kName);
        // _exit() skips the exit handlers and stream flushing that the child has inherited from
        // the test program.
        _exit(static_cast<int>(lock.alreadyRunning ? ChildSaw::AlreadyRunning
                               : lock.lockFd >= 0  ? ChildSaw::TheLock
                                                   : ChildSaw::Neither));
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The ChildSaw values start at 10, so the common exit statuses 0 and 1 match none of them. A
    // child ended by a signal has no exit status and counts as Crashed.
    return WIFEXITED(status) ? static_cast<ChildSaw>(WEXITSTATUS(status)) : ChildSaw::Crashed;
}

class InstanceLockTest : public testing::Test {
protected:
    // Points the runtime folder at this test's own folder and drops tokens inherited from the
    // desktop session; otherwise the tests that expect an empty token would receive the session's.
    void SetUp() override {
        m_runtimeDir.Set(m_folder.Path());
        m_activationToken.Set(std::nullopt);
        m_startupId.Set(std::nullopt);
        Shows().tokens.clear();
    }
    // Runs even when an ASSERT has ended the test early, so no listener lives on into the next
    // test. The fixture's folder still exists at this point.
    void TearDown() override { platform::StopInstanceListener(); }

    std::string SocketPath() const { return m_folder.Path() + "/" + kName + ".sock"; }

    ScratchFolder m_folder;  // mode 0700 and ours: a trusted runtime folder
    // Members are destroyed in reverse order, so the variables get their old values back before
    // the folder object goes.
    ScopedVariable m_runtimeDir{"XDG_RUNTIME_DIR"};
    ScopedVariable m_dataHome{"XDG_DATA_HOME"};
    ScopedVariable m_home{"HOME"};
    ScopedVariable m_activationToken{"XDG_ACTIVATION_TOKEN"};
    ScopedVariable m_startupId{"DESKTOP_STARTUP_ID"};
};

TEST_F(InstanceLockTest, OnlyAPrivateFolderOfOursIsTrusted) {
    const std::string base = m_folder.Path();
    std::filesystem::create_directory(base + "/private");
    // create_directory() leaves the mode to the umask, so the modes under test are set explicitly.
    chmod((base + "/private").c_str(), 0700);
    std::filesystem::create_directory(base + "/open");
    chmod((base + "/open").c_str(), 0755);
    std::filesystem::create_directory(base + "/shared");
    chmod((base + "/shared").c_str(), 0770);
    // The link leads to the folder that is accepted under its own name, so only the link can be
    // the reason for a refusal.
    std::filesystem::create_directory_symlink(base + "/private", base + "/link");
    close(open((base + "/file").c_str(), O_CREAT | O_WRONLY, 0700));
    std::filesystem::create_directory(base + "/theirs");
    chmod((base + "/theirs").c_str(), 0700);
    // Giving a folder away needs privileges. Without them chown() fails and the case is left out
    // below.
    const bool canGiveAway = chown((base + "/theirs").c_str(), geteuid() + 1, getegid()) == 0;

    struct Case {
        std::string runtimeDir;
        bool trusted;
    };
    // A trailing slash is dropped from the answer, as "/private/" gives "/private". It must not
    // hide a link either: looking up "/link/" follows the link, where "/link" names the link
    // itself. "private" is refused for being relative.
    std::vector<Case> cases = {
        {base + "/private", true}, {base + "/private/", true}, {base + "/open", false},
        {base + "/shared", false}, {base + "/link", false},    {base + "/link/", false},
        {base + "/file", false},   {"private", false},         {base + "/missing", false},
    };
    if (canGiveAway) cases.push_back({base + "/theirs", false});
    const std::string fallback = "/tmp/tintwell17-" + std::to_string(geteuid());
    // This folder is not created, so a refused runtime folder may only lead to the fallback in
    // /tmp or to nothing.
    m_dataHome.Set(base + "/no data here");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runtimeDir);
        m_runtimeDir.Set(c.runtimeDir);
        const std::string folder = platform::PrivateRuntimeFolder();
        if (c.trusted) {
            EXPECT_EQ(folder, base + "/private");
        } else {
            // The fallback, or nothing when even that is not safe here.
            EXPECT_TRUE(folder == fallback || folder.empty()) << folder;
        }
    }
}

TEST_F(InstanceLockTest, TheDataFolderIsTrustedOnlyWhenNobodyElseMayWriteIntoIt) {
    const std::string base = m_folder.Path();
    m_runtimeDir.Set(std::nullopt);
    m_dataHome.Set(base);
    const std::string data = base + "/tintwell17";
    std::filesystem::create_directory(data);
    const std::string fallback = "/tmp/tintwell17-" + std::to_string(geteuid());
    const struct {
        mode_t mode;
        bool trusted;
    } cases[] = {{0700, true}, {0755, true}, {0775, false}, {0757, false}, {0777, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode));
        ASSERT_EQ(chmod(data.c_str(), c.mode), 0);
        const std::string folder = platform::PrivateRuntimeFolder();
        if (c.trusted) {
            EXPECT_EQ(folder, data);
        } else {
            EXPECT_TRUE(folder == fallback || folder.empty()) << folder;
        }
    }
}

TEST_F(InstanceLockTest, ANameAnotherUserTookInTmpIsNeverUsed) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as two other users";
    const uid_t child = TestUser(0);
    const uid_t other = TestUser(1);
    const std::string name = "/tmp/tintwell17-" + std::to_string(child);
    // This is the real name in /tmp, outside the scratch folder, so it is cleared here, before
    // each case and at the end.
    std::filesystem::remove_all(name);
    // The child's own data folder, for the last case.
    const std::string data = m_folder.Path() + "/data";
    std::filesystem::create_directories(data + "/tintwell17");
    // Lets the other user id pass through the scratch folder to reach its data folder.
    chmod(m_folder.Path().c_str(), 0755);
    chown((data + "/tintwell17").c_str(), child, child);
    chmod((data + "/tintwell17").c_str(), 0755);

    const struct {
        const char* what;
        std::function<int()> plant;  // run as the other user, 0 when done
        bool withDataFolder;
        int childSees;  // what AcquireInstanceLock gave the child
    } cases[] = {
        {"an open folder", [&] { return mkdir(name.c_str(), 0777) == 0 && chmod(name.c_str(), 0777) == 0 ? 0 : 1; },
         false, 2},
        {"a private folder of theirs", [&] { return mkdir(name.c_str(), 0700); }, false, 2},
        {"a symlink to a folder", [&] { return symlink("/tmp", name.c_str()); }, false, 2},
        {"a file", [&] { return close(open(name.c_str(), O_CREAT | O_WRONLY, 0666)); }, false, 2},
        {"a folder, with the child's data folder there", [&] { return mkdir(name.c_str(), 0777); }, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(name);
        // Without the planted entry the case would prove nothing, so the test stops here.
        ASSERT_EQ(AsUser(other, c.plant), 0) << "the other user could not take the name";
        const int seen = AsUser(child, [&] {
            unsetenv("XDG_RUNTIME_DIR");
            // With "/nowhere" there is no data folder to turn to and the lock must be refused;
            // with `data` the lock is expected to succeed there.
            setenv("XDG_DATA_HOME", c.withDataFolder ? data.c_str() : "/nowhere", 1);
            const platform::InstanceLock lock = platform::AcquireInstanceLock(kName);
            if (lock.lockFd >= 0) return 0;
            // Packs the outcome into one number. Code 2 needs the message to name the exact path,
            // so a refusal for another reason shows up as 3.
            return lock.alreadyRunning ? 1 : lock.unsafe.find(name + " is taken by someone else") != std::string::npos ? 2 : 3;
        });
        EXPECT_EQ(seen, c.childSees) << "0: locked, 1: already running, 2: refused saying why, 3: refused otherwise";
    }
    std::filesystem::remove_all(name);
    // Shows that the last case put its lock in the child's data folder and not in the planted one.
    EXPECT_TRUE(std::filesystem::exists(data + "/tintwell17/" + std::string(kName) + ".lock"));
}

TEST_F(InstanceLockTest, ASecondCopyFindsTheLockTakenUntilItIsReleased) {
    platform::InstanceLock first = platform::AcquireInstanceLock(kName);
    ASSERT_GE(first.lockFd, 0);
    EXPECT_FALSE(first.alreadyRunning);
    // A program started from here must not inherit the descriptor, as it could keep the lock file
    // open after this copy has gone.
    EXPECT_NE(fcntl(first.lockFd, F_GETFD) & FD_CLOEXEC, 0);
    EXPECT_EQ(AcquireInChild(), ChildSaw::AlreadyRunning);

    platform::ReleaseInstanceLock(first);
    // Releasing also resets the caller's struct, so it no longer refers to a closed descriptor.
    EXPECT_EQ(first.lockFd, -1);
    EXPECT_EQ(AcquireInChild(), ChildSaw::TheLock);
    platform::InstanceLock again = platform::AcquireInstanceLock(kName);
    EXPECT_GE(again.lockFd, 0);
    EXPECT_FALSE(again.alreadyRunning);
    platform::ReleaseInstanceLock(again);
}

TEST_F(InstanceLockTest, ShowRequestsCarryTheDesktopActivationToken) {
    ASSERT_TRUE(platform::StartInstanceListener(kName, RecordShow));
    struct Case {
        std::optional<std::string> activationToken;
        std::optional<std::string> startupId;
        std::string received;
    };
    // The activation token goes first, then the startup id, then an empty token. A tab makes a
    // token unusable, so "bad\ttoken" gives way to "startup-3". 255 bytes pass, but 256 do not,
    // and with no startup id the result is empty.
    const Case cases[] = {
        {"xdg-token_1", "startup-1", "xdg-token_1"},
        {std::nullopt, "startup-2", "startup-2"},
        {"bad\ttoken", "startup-3", "startup-3"},
        {std::string(255, 'a'), std::nullopt, std::string(255, 'a')},
        {std::string(256, 'a'), std::nullopt, ""},
        {"", "", ""},
        {std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.received);
        m_activationToken.Set(c.activationToken);
        m_startupId.Set(c.startupId);
        ASSERT_TRUE(platform::AskRunningInstanceToShow(kName));
        // Emptying the log in each round keeps one case's token out of the next comparison.
        EXPECT_EQ(TakeShows(1), std::vector<std::string>{c.received});
    }
}

TEST_F(InstanceLockTest, AnythingButTheOneShowRequestIsDropped) {
    ASSERT_TRUE(platform::StartInstanceListener(kName, RecordShow));
    // The command is case-sensitive and must be complete. With a token the longest request is 4 +
    // 255 + 1 = 260 bytes; the one with 256 letters has 261.
    const std::string requests[] = {
        "",
        "SHO",
        "show",
        "HELLO",
        "SHOWtoken",                           // a token line without its end
        "SHOWone\ntwo\n",                      // two lines
        "SHOWto\x01ken\n",                     // a control character
        "SHOW" + std::string(256, 'a') + "\n",  // one byte too long
        std::string(64 * 1024, 'S'),
    };
    for (const std::string& request : requests) ASSERT_EQ(SendRaw(SocketPath(), request), 0);
    // Requests are answered in order, so once this one arrives the others are done.
    m_activationToken.Set("marker");
    ASSERT_TRUE(platform::AskRunningInstanceToShow(kName));
    // The marker must be the only entry: a bad request that got through would stand before it.
    EXPECT_EQ(TakeShows(1), std::vector<std::string>{"marker"});
}

TEST_F(InstanceLockTest, AStalledPeerIsDroppedAndDoesNotHoldTheListener) {
    ASSERT_TRUE(platform::StartInstanceListener(kName, RecordShow));
    // The connection stays open with its sending side not shut down, so the listener sees neither
    // more bytes nor an end.
    const int stalled = SendRaw(SocketPath(), "SHOW", false);
    ASSERT_GE(stalled, 0);
    m_activationToken.Set("marker");
    ASSERT_TRUE(platform::AskRunningInstanceToShow(kName));
    // The marker has to arrive within the ten seconds of TakeShows(), so the listener may not wait
    // on the silent peer for longer.
    EXPECT_EQ(TakeShows(1), std::vector<std::string>{"marker"});
    // Closed only after the check, because closing earlier would end the request and the peer
    // would no longer be stalled.
    close(stalled);
}

TEST_F(InstanceLockTest, RequestsFromAnotherUserAreDropped) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    ASSERT_TRUE(platform::StartInstanceListener(kName, RecordShow));
    // Let the other user reach the socket at all, so the listener's own check is what stops it.
    chmod(m_folder.Path().c_str(), 0711);
    // Connecting to a Unix socket on Linux needs write permission on its file.
    chmod(SocketPath().c_str(), 0666);
    const pid_t child = fork();
    if (child == 0) {
        // The group has to change first; once the root user id is gone, setgid() would be refused.
        const bool becameOther = setgid(65534) == 0 && setuid(65534) == 0;
        _exit(becameOther && SendRaw(SocketPath(), "SHOWintruder\n") == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Must come before the next request: the runtime folder is only accepted while it is private,
    // and 0711 is not.
    chmod(m_folder.Path().c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other user's request was not sent";

    m_activationToken.Set("marker");
    ASSERT_TRUE(platform::AskRunningInstanceToShow(kName));
    EXPECT_EQ(TakeShows(1), std::vector<std::string>{"marker"});
}

TEST_F(InstanceLockTest, ASocketLeftByACopyThatDiedIsReplaced) {
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, SocketPath().c_str(), sizeof address.sun_path - 1);
    const int dead = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(dead, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Closing the socket leaves its file behind, just as a crash does.
    close(dead);
    // The file exists but nobody listens on it, so the request must report failure.
    EXPECT_FALSE(platform::AskRunningInstanceToShow(kName));

    // A plain bind() to an existing path fails, so starting has to clear the leftover first.
    ASSERT_TRUE(platform::StartInstanceListener(kName, RecordShow));
    ASSERT_TRUE(platform::AskRunningInstanceToShow(kName));
    EXPECT_EQ(TakeShows(1), std::vector<std::string>{""});
}

TEST_F(InstanceLockTest, StoppingTheListenerRemovesItsSocket) {
    ASSERT_TRUE(platform::StartInstanceListener(kName, RecordShow));
    // A second start while the listener runs is refused.
    EXPECT_FALSE(platform::StartInstanceListener(kName, RecordShow));
    platform::StopInstanceListener();
    EXPECT_FALSE(std::filesystem::exists(SocketPath()));
    EXPECT_FALSE(platform::AskRunningInstanceToShow(kName));

    // Stopping must leave nothing behind that blocks a new start in the same process.
    ASSERT_TRUE(platform::StartInstanceListener(kName, RecordShow));
    ASSERT_TRUE(platform::AskRunningInstanceToShow(kName));
    EXPECT_EQ(TakeShows(1), std::vector<std::string>{""});
}

}  // namespace
