#ifndef PIPEWATCHDOG_H
#define PIPEWATCHDOG_H

// A named pipe with no writer, for the tests that a reader refuses one instead of opening it (made
// here, unless the test made it already).
//
// A reader that opens such a pipe waits for a writer for ever, and the test would hang. The
// watchdog keeps trying to open the pipe's writing end without blocking, which succeeds only
// while a reader has it open: it then plays the writer (opens and closes at once, so the reader
// sees an empty file and goes on) and remembers that the pipe was opened. No timing is involved:
// a reader that never opens the pipe is never seen, one that does is seen at its first wait.

#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class PipeWatchdog
{
public:
    explicit PipeWatchdog(const QString &path) : name(QFile::encodeName(path))
    {
        struct stat st;
        made = ::mkfifo(name.constData(), 0600) == 0 || (::stat(name.constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        if (made)
            watcher = std::thread([this] { watch(); });
    }
    ~PipeWatchdog() { finish(); }
    PipeWatchdog(const PipeWatchdog &) = delete;
    PipeWatchdog &operator=(const PipeWatchdog &) = delete;

    // False when the pipe could not be made.
    bool isMade() const { return made; }
    // Stops watching; true when a reader opened the pipe meanwhile.
    bool finish()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        wake.notify_one();
        if (watcher.joinable())
            watcher.join();
        return opened;
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (!wake.wait_for(lock, std::chrono::milliseconds(20), [this] { return done; })) {
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                opened = true;
                ::close(fd);
            }
        }
    }

    QByteArray name;
    bool made = false;
    bool done = false;
    bool opened = false;
    std::mutex mutex;
    std::condition_variable wake;
    std::thread watcher;
};

#endif
