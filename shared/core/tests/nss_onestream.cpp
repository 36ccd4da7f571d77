// The group source OneStreamSource.h describes. A second stream opened
// while one is being gone through (two threads asking at once) ends the
// process at once, as the crash of a source whose one stream is shared
// would, so that no such request goes unseen.
#include "OneStreamSource.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <nss.h>

namespace {

std::atomic<bool> streamOpen = false;
// The next lesson the stream gives.
int next = 0;
// The error the listing stops with after its first half, or 0.
int stopWith = 0;

} // namespace

extern "C" {

void onestream_stop_with(int error) { stopWith = error; }

nss_status _nss_onestream_setgrent(int)
{
    if (streamOpen.exchange(true))
        std::abort();
    next = 0;
    return NSS_STATUS_SUCCESS;
}

nss_status _nss_onestream_endgrent()
{
    streamOpen = false;
    return NSS_STATUS_SUCCESS;
}

nss_status _nss_onestream_getgrent_r(struct group* entry, char* buffer, size_t size, int* error)
{
    using namespace OneStreamSource;
    if (stopWith != 0 && next >= kLessons / 2) {
        *error = stopWith;
        return stopWith == EAGAIN ? NSS_STATUS_TRYAGAIN : NSS_STATUS_UNAVAIL;
    }
    if (next >= kLessons) {
        *error = ENOENT;
        return NSS_STATUS_NOTFOUND;
    }
    // The texts, then the list of members, in buffer.
    char texts[64];
    const int name = std::snprintf(texts, sizeof texts, "lesson%d", next) + 1;
    const int first = name
                      + std::snprintf(texts + name, sizeof texts - size_t(name), "u%u",
                                      unsigned(kFirstPupil) + unsigned(next))
                      + 1;
    const int second = first
                       + std::snprintf(texts + first, sizeof texts - size_t(first), "u%u",
                                       unsigned(kFirstPupil) + unsigned((next + 1) % kLessons))
                       + 1;
    const size_t listAt = (size_t(second) + alignof(char*) - 1) / alignof(char*) * alignof(char*);
    if (size < listAt + 3 * sizeof(char*)) {
        *error = ERANGE;
        return NSS_STATUS_TRYAGAIN;
    }
    std::memcpy(buffer, texts, size_t(second));
    char** members = reinterpret_cast<char**>(buffer + listAt);
    members[0] = buffer + name;
    members[1] = buffer + first;
    members[2] = nullptr;
    entry->gr_name = buffer;
    // No password: the name's end.
    entry->gr_passwd = buffer + name - 1;
    entry->gr_gid = OwnLesson(next);
    entry->gr_mem = members;
    ++next;
    return NSS_STATUS_SUCCESS;
}
}
