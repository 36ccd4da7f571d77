#pragma once
// What a program of this process shows while it waits for a class list's
// lock: the lock file's lock held, as another program holds it, from a
// thread of its own until the program opens the lock file to take it (by
// then the program waits, its GUI thread asleep between its tries); the
// application's cursor looked at then, and the lock let go, so that the
// program's wait ends and its work goes on.
#include <QString>

#include <optional>
#include <thread>

class CursorWhileWaiting {
public:
    explicit CursorWhileWaiting(const QString& listPath);
    ~CursorWhileWaiting();
    CursorWhileWaiting(const CursorWhileWaiting&) = delete;
    CursorWhileWaiting& operator=(const CursorWhileWaiting&) = delete;

    // The shape of the cursor set over the application's windows when the
    // program opened the lock file (Qt::CursorShape), -1 for none; nothing
    // when the program did not open it within a minute. Once the thread is
    // done.
    std::optional<int> Shown();

private:
    int m_lockFile = -1;
    int m_watch = -1;
    std::optional<int> m_shown;
    std::thread m_thread;
};
