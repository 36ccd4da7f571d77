#pragma once
// A group source of the tests' own, libnss_onestream.so.2 (source
// "onestream" of the switch's group line), built from nss_onestream.cpp: as
// some sources of the account database do, it has no look-up of a login's
// groups, so that the system goes through all its groups at each request,
// over the one stream the source has. Its groups are "lesson" and a number
// k from 0, of id kFirstLesson + k, each listing the users "u" and
// kFirstPupil + k, and the next pupil (the last lesson: the first pupil),
// as WithAccounts names its accounts. Its listing marks its end as the
// switch's modules do: not found, ENOENT in errno; where a test made it
// stop (kStopWith), it stops after the first half with that error instead.
#include <cstdio>
#include <dlfcn.h>
#include <sys/types.h>

namespace OneStreamSource {

inline constexpr int kLessons = 300;
inline constexpr gid_t kFirstLesson = 70000;
inline constexpr uid_t kFirstPupil = 10000;

// The lessons pupil k (from 0) is listed in: his own and the one before.
inline constexpr gid_t OwnLesson(int k) { return kFirstLesson + gid_t(k); }
inline constexpr gid_t LessonBefore(int k) { return kFirstLesson + gid_t((k + kLessons - 1) % kLessons); }

// The name of the module's function void(int error) that makes its listing
// stop: EAGAIN as a source that may answer later (try again), any other as
// one out of reach (unavailable); 0 lets it end as it does by itself.
inline constexpr char kStopWith[] = "onestream_stop_with";

#ifdef ONE_STREAM_SOURCE
// Loads the source by its path (ONE_STREAM_SOURCE), so that the system
// finds it by its name; its handle, or none (the cause told).
inline void* Load()
{
    void* const source = ::dlopen(ONE_STREAM_SOURCE, RTLD_NOW | RTLD_GLOBAL);
    if (!source)
        std::fprintf(stderr, "%s\n", ::dlerror());
    return source;
}
#endif

} // namespace OneStreamSource
