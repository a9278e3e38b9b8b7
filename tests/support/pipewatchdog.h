#ifndef PIPEWATCHDOG_H
#define PIPEWATCHDOG_H

// Plays the writer of a named pipe for whoever opens it to read, so that a test of code that must
// never open the pipe fails instead of waiting for ever when the code does open it.

#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

class PipeWatchdog
{
public:
    explicit PipeWatchdog(const QString &fifo) : path_(QFile::encodeName(fifo)), thread_([this] { watch(); }) {}
    ~PipeWatchdog() { finish(); }
    PipeWatchdog(const PipeWatchdog &) = delete;
    PipeWatchdog &operator=(const PipeWatchdog &) = delete;

    // Stops watching; true when the pipe was opened to read meanwhile.
    bool finish()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        finished_.notify_one();
        if (thread_.joinable())
            thread_.join();
        return opened_;
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // Opening to write without blocking succeeds only while a reader has the pipe open.
        while (!finished_.wait_for(lock, std::chrono::milliseconds(100), [this] { return done_; })) {
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                opened_ = true;
                ::close(fd);
            }
        }
    }

    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    bool opened_ = false;
    std::thread thread_;
};

#endif
