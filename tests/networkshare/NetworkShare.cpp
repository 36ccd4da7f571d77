// A class folder shared by two computers through a network file system, for
// the tests: mounts FOLDER at MOUNTPOINT and passes every operation through
// to it, caching nothing (no entry, attribute or absent name kept, reads and
// writes straight to the file underneath), so that two mounts of one folder
// see each other's writes, renames and removals at once, as computers do
// through a network file system.
//
//   network_share [--delay-us N] [--log FILE] [--lock-error E] [--lock-errors N] [--meddle NAME]
//                 [--meddle-at flock|open] [--gone-error E] flock|record FOLDER MOUNTPOINT
//
// --delay-us N  every request waits N microseconds before it is served, as
//               over a network each one is a round trip to the server.
// --meddle NAME the file at NAME under FOLDER (a lock file) is taken away on
//               the server right after an exclusive flock on it is granted,
//               before the caller hears of it, as a tool that tidies hidden
//               files might at the worst moment: every other grant to each
//               caller (the thread that asks, as the kernel names it; its
//               first grant included), so that each caller's next grant is
//               left alone. It is renamed to NAME.moved, replaced by a new
//               empty file, or removed, in turn. Another file's lock, or a
//               lock on a file no longer at NAME, is left alone.
// --meddle-at open  --meddle takes the file away right after an open of it
//               (or its creation) is granted instead, by the same turns:
//               the caller's next request on the file it opened is the
//               first to meet what was done.
// --gone-error E  every request on a file that is no longer on the server
//               (removed there, or replaced by a rename: it has no name
//               left) through a node the kernel was given before is
//               answered with the error number E, as the clients of NFS
//               answer ESTALE (116) for a file handle the server no longer
//               knows; a name looked up again leads to what is there now.
//               Letting go of the file (flush, release, forget) is served.
// --log FILE    one line per request served, in the order they come, each
//               written whole: the operation, then the path under FOLDER it
//               acts on ("/" for FOLDER itself; for a name, its folder's
//               path and the name; a file removed meanwhile ends in
//               " (deleted)"), then what more it is told: the attributes
//               and values a setattr sets ("mode=0640 uid=1000"), the
//               attribute an xattr operation names, the access an open or
//               create asks and the rights an access asks about, the kind
//               of a lock, the new path of a rename.
//                 lookup /.List1.orv.~koravendel-lock
//                 setattr /List1.orv mode=0644
//                 rename /.List1.orv.~koravendel-write-1a2b /List1.orv
// --lock-error E  every request for a lock (an flock or a record lock, not
//               their letting go) is answered with the error number E, as a
//               server whose lock service does not answer (ENOLCK, 37) or a
//               file system that offers no locks (ENOSYS, 38).
// --lock-errors N  --lock-error answers only the first N requests for a
//               lock so; those after are served, as a lock service that
//               answers again.
// The requests served so far are counted, every operation alike; a getxattr
// of "user.network_share.requests" on the mount's root reads the count as
// decimal text, and one of "user.network_share.meddled" how many times
// --meddle took the file away. Those getxattrs are no requests of the file
// system's users: they are neither counted, delayed nor logged. A forget,
// which the kernel sends when it pleases and which has no answer, is none
// either.
//
// Like the Linux clients of NFS and SMB, it passes the locks of regular
// files on to the file underneath, shared by every mount, and takes no lock
// for a folder: the kernel then keeps a folder's lock on the mount's own
// node, so that the same folder is locked through two mounts at once. An
// flock is passed on in one of two ways:
//   flock   as an flock of the file opened underneath;
//   record  as a whole-file record lock (F_OFD_SETLK) of the file opened
//           underneath, as the NFS client does: an exclusive lock then
//           needs a file open for writing, and fails with EBADF on one open
//           for reading only.
// A record lock (F_SETLK, F_OFD_SETLK) is passed on as a record lock of the
// file underneath, opened again there for each owner of locks (a process
// for F_SETLK, an open file for F_OFD_SETLK), and let go as the kernel lets
// that owner's locks go. A lock that waits is tried again every millisecond
// until it is taken or its caller gives up (a signal): no thread of the file
// system blocks.
//
// Runs in the foreground and serves the account that runs it alone. Prints
// "mounted" once mounted, then runs until the mount goes (fusermount3 -u -z)
// or SIGTERM, SIGINT or the end of the process that started it stops it,
// and unmounts. Exits with 2 on wrong arguments, with 3 when the system
// refuses the mount.
#define FUSE_USE_VERSION 312
#include <fuse_lowlevel.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

struct Handle;

// A file opened again underneath for one owner of record locks, closed (its
// locks let go) once nothing uses it.
struct OwnerFile {
    explicit OwnerFile(int fd) : fd(fd) {}
    ~OwnerFile() { ::close(fd); }
    OwnerFile(const OwnerFile&) = delete;
    OwnerFile& operator=(const OwnerFile&) = delete;
    const int fd;
};

// An owner's record locks of one node: its file underneath and the open
// files it locked through.
struct Owner {
    std::shared_ptr<OwnerFile> file;
    std::set<const Handle*> through;
};

// A file, folder or link underneath that the kernel knows, held by a path
// descriptor (O_PATH): its number for the kernel is its address.
struct Node {
    int fd = -1;
    dev_t dev = 0;
    ino_t ino = 0;
    // How many times the kernel was given it and has not forgotten it.
    uint64_t lookups = 0;
    std::mutex locksMutex;
    // By the kernel's lock owner.
    std::map<uint64_t, Owner> owners;
};

// A regular file opened through the mount: the file opened underneath with
// the same flags.
struct Handle {
    int fd = -1;
    Node* node = nullptr;
};

// A folder opened through the mount, read in the kernel's order.
struct Folder {
    DIR* dir = nullptr;
    off_t offset = 0;
    dirent* entry = nullptr;
};

enum class FlockAs { Flock, Record };

// What --meddle does: the file it takes away, whether at an open of it
// rather than at a lock, how it takes it away next, and for each caller
// whether it took away the file of its last grant.
struct Meddling {
    std::string name;
    bool atOpen = false;
    std::mutex mutex;
    int next = 0;
    std::map<pid_t, bool> tookLast;
    std::atomic<long long> count{0};
};

// The state of the mount.
struct State {
    FlockAs flockAs = FlockAs::Flock;
    // How long each request waits before it is served.
    std::chrono::microseconds delay{0};
    // What every request for a lock is answered with; 0: served.
    int lockError = 0;
    // How many more requests for a lock are answered with lockError; -1:
    // every one.
    std::atomic<long long> lockErrors{-1};
    // What every request on a file no longer on the server is answered
    // with; 0: served.
    int goneError = 0;
    // The requests served so far.
    std::atomic<long long> requests{0};
    // The log, opened for appending, or -1; the folder's own path, which the
    // paths it tells are under.
    int log = -1;
    std::string folderPath;
    Meddling meddling;
    Node root;
    std::mutex nodesMutex;
    std::map<std::pair<dev_t, ino_t>, std::unique_ptr<Node>> nodes;
};

State state;

// How long a lock that waits sleeps between two tries.
constexpr auto kTryEvery = std::chrono::milliseconds(1);

// The end of a request's delay that its thread waits awake.
constexpr auto kAwake = std::chrono::microseconds(500);

// The extended attributes of the root that read the count of requests and
// of the times --meddle took its file away.
constexpr char kRequestsName[] = "user.network_share.requests";
constexpr char kMeddledName[] = "user.network_share.meddled";

Node* nodeOf(fuse_ino_t ino) { return ino == FUSE_ROOT_ID ? &state.root : reinterpret_cast<Node*>(ino); }

Handle* handleOf(const fuse_file_info* fi) { return reinterpret_cast<Handle*>(fi->fh); }

Folder* folderOf(const fuse_file_info* fi) { return reinterpret_cast<Folder*>(fi->fh); }

// The name under /proc that opens a path descriptor's file again.
std::string procPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

int statOf(int fd, struct stat* st)
{
    return ::fstatat(fd, "", st, AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

// The path of the node ino now, under the shared folder: "/" for itself.
std::string pathOf(fuse_ino_t ino)
{
    char target[PATH_MAX + 1];
    const ssize_t length = ::readlink(procPath(nodeOf(ino)->fd).c_str(), target, sizeof target - 1);
    if (length < 0)
        return "?";
    std::string path(target, size_t(length));
    const std::string& folder = state.folderPath;
    if (path.compare(0, folder.size(), folder) == 0 && (path.size() == folder.size() || path[folder.size()] == '/'))
        path.erase(0, folder.size());
    return path.empty() ? "/" : path;
}

// The path of the entry name in the folder parent.
std::string pathOf(fuse_ino_t parent, const char* name)
{
    const std::string folder = pathOf(parent);
    return (folder == "/" ? "" : folder) + "/" + name;
}

// What every request goes through before it is served: it is counted, its
// line (which line() makes only when there is a log) is written to the log
// in one write, so that those of requests served at once never mix, and it
// waits the delay.
void serve(const std::function<std::string()>& line)
{
    state.requests.fetch_add(1, std::memory_order_relaxed);
    if (state.log >= 0) {
        const std::string text = line() + '\n';
        if (::write(state.log, text.data(), text.size()) != ssize_t(text.size()))
            std::perror("network_share: log");
    }
    // Asleep for most of it, awake for the end: a thread that sleeps wakes
    // up to a few tenths of a millisecond late.
    const auto until = std::chrono::steady_clock::now() + state.delay;
    if (state.delay > kAwake)
        std::this_thread::sleep_until(until - kAwake);
    while (std::chrono::steady_clock::now() < until) {}
}

// The access mode of open flags, as a log line tells it.
const char* accessOf(int flags)
{
    switch (flags & O_ACCMODE) {
    case O_RDONLY: return "rdonly";
    case O_WRONLY: return "wronly";
    default: return "rdwr";
    }
}

// The rights an access asks about, as a log line tells them: " exists", or
// letters of " rwx".
std::string rightsOf(int mask)
{
    if (mask == F_OK)
        return " exists";
    std::string text = " ";
    for (const auto& [right, letter] : {std::pair{R_OK, 'r'}, {W_OK, 'w'}, {X_OK, 'x'}})
        if (mask & right)
            text += letter;
    return text;
}

// The kind of a record lock, as a log line tells it.
const char* kindOf(short type) { return type == F_WRLCK ? " wrlck" : type == F_RDLCK ? " rdlck" : " unlck"; }

// A mode's permission bits, as a log line tells them.
std::string octal(mode_t mode)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04o", unsigned(mode & 07777));
    return text;
}

void replyError(fuse_req_t req, int error) { fuse_reply_err(req, error); }

// Answers req with --gone-error when the node ino's file is no longer on
// the server: it has no name left. True when it did.
bool answeredGone(fuse_req_t req, fuse_ino_t ino)
{
    struct stat st;
    if (state.goneError == 0 || ino == FUSE_ROOT_ID || statOf(nodeOf(ino)->fd, &st) != 0 || st.st_nlink != 0)
        return false;
    fuse_reply_err(req, state.goneError);
    return true;
}

// Replies with what a call that returned result came to.
void replyResult(fuse_req_t req, int result) { replyError(req, result == 0 ? 0 : errno); }

// The entry for the file at the path descriptor fd, which it takes over:
// the known node of the same file, or a new one. 0, or an error.
int entryOf(int fd, fuse_entry_param* e)
{
    *e = {};
    if (const int error = statOf(fd, &e->attr)) {
        ::close(fd);
        return error;
    }
    const std::lock_guard lock(state.nodesMutex);
    std::unique_ptr<Node>& node = state.nodes[{e->attr.st_dev, e->attr.st_ino}];
    if (node) {
        ::close(fd);
    } else {
        node = std::make_unique<Node>();
        node->fd = fd;
        node->dev = e->attr.st_dev;
        node->ino = e->attr.st_ino;
    }
    ++node->lookups;
    e->ino = reinterpret_cast<fuse_ino_t>(node.get());
    return 0;
}

// Replies with the entry name in the folder parent now leads to.
void replyEntry(fuse_req_t req, fuse_ino_t parent, const char* name)
{
    const int fd = ::openat(nodeOf(parent)->fd, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    fuse_entry_param e;
    const int error = fd < 0 ? errno : entryOf(fd, &e);
    if (error)
        fuse_reply_err(req, error);
    else
        fuse_reply_entry(req, &e);
}

void lookup(fuse_req_t req, fuse_ino_t parent, const char* name)
{
    serve([&] { return "lookup " + pathOf(parent, name); });
    replyEntry(req, parent, name);
}

void forget(fuse_req_t req, fuse_ino_t ino, uint64_t count)
{
    Node* node = nodeOf(ino);
    if (node != &state.root) {
        const std::lock_guard lock(state.nodesMutex);
        node->lookups -= count;
        if (node->lookups == 0) {
            ::close(node->fd);
            state.nodes.erase({node->dev, node->ino});
        }
    }
    fuse_reply_none(req);
}

void replyAttr(fuse_req_t req, fuse_ino_t ino)
{
    struct stat st;
    if (const int error = statOf(nodeOf(ino)->fd, &st))
        fuse_reply_err(req, error);
    else
        fuse_reply_attr(req, &st, 0);
}

void getattr(fuse_req_t req, fuse_ino_t ino, fuse_file_info*)
{
    serve([&] { return "getattr " + pathOf(ino); });
    if (answeredGone(req, ino))
        return;
    replyAttr(req, ino);
}

// What a setattr sets, as a log line tells it.
std::string setOf(const struct stat* attr, int set)
{
    const auto time = [set](int now, const timespec& value) {
        return (set & now) ? std::string("now") : std::to_string(value.tv_sec) + "." + std::to_string(value.tv_nsec);
    };
    std::string text;
    if (set & FUSE_SET_ATTR_MODE)
        text += " mode=" + octal(attr->st_mode);
    if (set & FUSE_SET_ATTR_UID)
        text += " uid=" + std::to_string(attr->st_uid);
    if (set & FUSE_SET_ATTR_GID)
        text += " gid=" + std::to_string(attr->st_gid);
    if (set & FUSE_SET_ATTR_SIZE)
        text += " size=" + std::to_string(attr->st_size);
    if (set & (FUSE_SET_ATTR_ATIME | FUSE_SET_ATTR_ATIME_NOW))
        text += " atime=" + time(FUSE_SET_ATTR_ATIME_NOW, attr->st_atim);
    if (set & (FUSE_SET_ATTR_MTIME | FUSE_SET_ATTR_MTIME_NOW))
        text += " mtime=" + time(FUSE_SET_ATTR_MTIME_NOW, attr->st_mtim);
    return text;
}

void setattr(fuse_req_t req, fuse_ino_t ino, struct stat* attr, int set, fuse_file_info* fi)
{
    serve([&] { return "setattr " + pathOf(ino) + setOf(attr, set); });
    if (answeredGone(req, ino))
        return;
    const int fd = nodeOf(ino)->fd;
    const std::string path = procPath(fd);
    int result = 0;
    if (set & FUSE_SET_ATTR_MODE)
        result = ::chmod(path.c_str(), attr->st_mode);
    if (result == 0 && (set & (FUSE_SET_ATTR_UID | FUSE_SET_ATTR_GID)))
        result = ::fchownat(fd, "", (set & FUSE_SET_ATTR_UID) ? attr->st_uid : uid_t(-1),
                            (set & FUSE_SET_ATTR_GID) ? attr->st_gid : gid_t(-1), AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW);
    if (result == 0 && (set & FUSE_SET_ATTR_SIZE))
        result = fi ? ::ftruncate(handleOf(fi)->fd, attr->st_size) : ::truncate(path.c_str(), attr->st_size);
    if (result == 0 && (set & (FUSE_SET_ATTR_ATIME | FUSE_SET_ATTR_MTIME))) {
        const auto time = [set](int given, int now, const timespec& value) {
            return (set & now) ? timespec{0, UTIME_NOW} : (set & given) ? value : timespec{0, UTIME_OMIT};
        };
        const timespec times[2] = {time(FUSE_SET_ATTR_ATIME, FUSE_SET_ATTR_ATIME_NOW, attr->st_atim),
                                   time(FUSE_SET_ATTR_MTIME, FUSE_SET_ATTR_MTIME_NOW, attr->st_mtim)};
        result = ::utimensat(fd, "", times, AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW);
    }
    if (result != 0)
        return replyError(req, errno);
    replyAttr(req, ino);
}

void readlink(fuse_req_t req, fuse_ino_t ino)
{
    serve([&] { return "readlink " + pathOf(ino); });
    char target[PATH_MAX + 1];
    const ssize_t length = ::readlinkat(nodeOf(ino)->fd, "", target, sizeof target - 1);
    if (length < 0)
        return replyError(req, errno);
    target[length] = '\0';
    fuse_reply_readlink(req, target);
}

void mknod(fuse_req_t req, fuse_ino_t parent, const char* name, mode_t mode, dev_t rdev)
{
    serve([&] { return "mknod " + pathOf(parent, name) + " mode=" + octal(mode); });
    if (::mknodat(nodeOf(parent)->fd, name, mode, rdev) != 0)
        return replyError(req, errno);
    replyEntry(req, parent, name);
}

void mkdir(fuse_req_t req, fuse_ino_t parent, const char* name, mode_t mode)
{
    serve([&] { return "mkdir " + pathOf(parent, name) + " mode=" + octal(mode); });
    if (::mkdirat(nodeOf(parent)->fd, name, mode) != 0)
        return replyError(req, errno);
    replyEntry(req, parent, name);
}

void symlink(fuse_req_t req, const char* target, fuse_ino_t parent, const char* name)
{
    serve([&] { return "symlink " + pathOf(parent, name); });
    if (::symlinkat(target, nodeOf(parent)->fd, name) != 0)
        return replyError(req, errno);
    replyEntry(req, parent, name);
}

void link(fuse_req_t req, fuse_ino_t ino, fuse_ino_t parent, const char* name)
{
    serve([&] { return "link " + pathOf(ino) + " " + pathOf(parent, name); });
    if (::linkat(AT_FDCWD, procPath(nodeOf(ino)->fd).c_str(), nodeOf(parent)->fd, name, AT_SYMLINK_FOLLOW) != 0)
        return replyError(req, errno);
    replyEntry(req, parent, name);
}

void unlink(fuse_req_t req, fuse_ino_t parent, const char* name)
{
    serve([&] { return "unlink " + pathOf(parent, name); });
    replyResult(req, ::unlinkat(nodeOf(parent)->fd, name, 0));
}

void rmdir(fuse_req_t req, fuse_ino_t parent, const char* name)
{
    serve([&] { return "rmdir " + pathOf(parent, name); });
    replyResult(req, ::unlinkat(nodeOf(parent)->fd, name, AT_REMOVEDIR));
}

void rename(fuse_req_t req, fuse_ino_t parent, const char* name, fuse_ino_t newParent, const char* newName,
            unsigned int flags)
{
    serve([&] {
        return "rename " + pathOf(parent, name) + " " + pathOf(newParent, newName)
               + (flags & RENAME_NOREPLACE  ? " noreplace"
                  : flags & RENAME_EXCHANGE ? " exchange"
                                            : "");
    });
    replyResult(req, ::renameat2(nodeOf(parent)->fd, name, nodeOf(newParent)->fd, newName, flags));
}

// What --meddle does once an exclusive flock on the node ino (or, with
// --meddle-at open, an open of it) is granted to the caller of req: the
// file at its name taken away underneath, every other time for that caller.
// Nothing else runs then that changes that name: the programs never remove
// a lock file, make one only where none is, and a grant on it is the only
// moment when it is taken away.
void meddle(fuse_req_t req, fuse_ino_t ino)
{
    Meddling& m = state.meddling;
    const Node* node = nodeOf(ino);
    struct stat named;
    if (m.name.empty() || ::fstatat(state.root.fd, m.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0
        || named.st_dev != node->dev || named.st_ino != node->ino)
        return;
    const std::lock_guard lock(m.mutex);
    bool& tookLast = m.tookLast[fuse_req_ctx(req)->pid];
    tookLast = !tookLast;
    if (!tookLast)
        return;
    const int folder = state.root.fd;
    const std::string made = m.name + ".new";
    switch (m.next) {
    case 0: ::renameat(folder, m.name.c_str(), folder, (m.name + ".moved").c_str()); break;
    case 1:
        ::close(::openat(folder, made.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
        ::renameat(folder, made.c_str(), folder, m.name.c_str());
        break;
    default: ::unlinkat(folder, m.name.c_str(), 0); break;
    }
    m.next = (m.next + 1) % 3;
    ++m.count;
}

// Reading and writing go straight to the file underneath, never through
// the kernel's cache.
void replyOpen(fuse_req_t req, fuse_ino_t ino, int fd, fuse_file_info* fi)
{
    fi->fh = reinterpret_cast<uint64_t>(new Handle{fd, nodeOf(ino)});
    fi->direct_io = 1;
    fi->keep_cache = 0;
    fuse_reply_open(req, fi);
}

void open(fuse_req_t req, fuse_ino_t ino, fuse_file_info* fi)
{
    serve([&] { return "open " + pathOf(ino) + " " + accessOf(fi->flags); });
    if (answeredGone(req, ino))
        return;
    const int fd = ::open(procPath(nodeOf(ino)->fd).c_str(), (fi->flags & ~O_NOFOLLOW) | O_CLOEXEC);
    if (fd < 0)
        return replyError(req, errno);
    if (state.meddling.atOpen)
        meddle(req, ino);
    replyOpen(req, ino, fd, fi);
}

void create(fuse_req_t req, fuse_ino_t parent, const char* name, mode_t mode, fuse_file_info* fi)
{
    serve([&] { return "create " + pathOf(parent, name) + " " + accessOf(fi->flags) + " mode=" + octal(mode); });
    const int fd = ::openat(nodeOf(parent)->fd, name, (fi->flags | O_CREAT | O_CLOEXEC) & ~O_NOFOLLOW, mode);
    if (fd < 0)
        return replyError(req, errno);
    // The entry of the file made, whatever its name leads to by now.
    const int pathFd = ::open(procPath(fd).c_str(), O_PATH | O_CLOEXEC);
    fuse_entry_param e;
    const int error = pathFd < 0 ? errno : entryOf(pathFd, &e);
    if (error) {
        ::close(fd);
        return replyError(req, error);
    }
    fi->fh = reinterpret_cast<uint64_t>(new Handle{fd, nodeOf(e.ino)});
    fi->direct_io = 1;
    fi->keep_cache = 0;
    if (state.meddling.atOpen)
        meddle(req, e.ino);
    fuse_reply_create(req, &e, fi);
}

void read(fuse_req_t req, fuse_ino_t ino, size_t size, off_t offset, fuse_file_info* fi)
{
    serve([&] { return "read " + pathOf(ino); });
    if (answeredGone(req, ino))
        return;
    std::vector<char> bytes(size);
    const ssize_t got = ::pread(handleOf(fi)->fd, bytes.data(), size, offset);
    if (got < 0)
        return replyError(req, errno);
    fuse_reply_buf(req, bytes.data(), size_t(got));
}

void write(fuse_req_t req, fuse_ino_t ino, const char* bytes, size_t size, off_t offset, fuse_file_info* fi)
{
    serve([&] { return "write " + pathOf(ino); });
    if (answeredGone(req, ino))
        return;
    const ssize_t put = ::pwrite(handleOf(fi)->fd, bytes, size, offset);
    if (put < 0)
        return replyError(req, errno);
    fuse_reply_write(req, size_t(put));
}

// Lets the record locks of owner on node go, as the kernel asks when the
// owner closes the file (a process's F_SETLK locks), or with the open file
// they were taken through (F_OFD_SETLK).
void letGo(Node* node, uint64_t owner)
{
    const std::lock_guard lock(node->locksMutex);
    node->owners.erase(owner);
}

void flush(fuse_req_t req, fuse_ino_t ino, fuse_file_info* fi)
{
    serve([&] { return "flush " + pathOf(ino); });
    Handle* handle = handleOf(fi);
    // What closing the file underneath reports.
    const int result = ::close(::dup(handle->fd));
    letGo(handle->node, fi->lock_owner);
    replyResult(req, result);
}

void release(fuse_req_t req, fuse_ino_t ino, fuse_file_info* fi)
{
    serve([&] { return "release " + pathOf(ino); });
    Handle* handle = handleOf(fi);
    {
        const std::lock_guard lock(handle->node->locksMutex);
        std::map<uint64_t, Owner>& owners = handle->node->owners;
        for (auto owner = owners.begin(); owner != owners.end();) {
            owner->second.through.erase(handle);
            owner = owner->second.through.empty() ? owners.erase(owner) : std::next(owner);
        }
    }
    // Closing it lets go the flock taken through it.
    ::close(handle->fd);
    delete handle;
    fuse_reply_err(req, 0);
}

void fsync(fuse_req_t req, fuse_ino_t ino, int dataOnly, fuse_file_info* fi)
{
    serve([&] { return "fsync " + pathOf(ino); });
    if (answeredGone(req, ino))
        return;
    const int fd = handleOf(fi)->fd;
    replyResult(req, dataOnly ? ::fdatasync(fd) : ::fsync(fd));
}

void opendir(fuse_req_t req, fuse_ino_t ino, fuse_file_info* fi)
{
    serve([&] { return "opendir " + pathOf(ino); });
    const int fd = ::openat(nodeOf(ino)->fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        return replyError(req, error);
    }
    fi->fh = reinterpret_cast<uint64_t>(new Folder{dir});
    fuse_reply_open(req, fi);
}

void readdir(fuse_req_t req, fuse_ino_t ino, size_t size, off_t offset, fuse_file_info* fi)
{
    serve([&] { return "readdir " + pathOf(ino); });
    Folder* folder = folderOf(fi);
    if (offset != folder->offset) {
        ::seekdir(folder->dir, offset);
        folder->entry = nullptr;
        folder->offset = offset;
    }
    std::vector<char> entries(size);
    size_t used = 0;
    for (;;) {
        if (!folder->entry) {
            errno = 0;
            folder->entry = ::readdir(folder->dir);
            if (!folder->entry) {
                if (errno != 0 && used == 0)
                    return replyError(req, errno);
                break;
            }
        }
        struct stat st = {};
        st.st_ino = folder->entry->d_ino;
        st.st_mode = mode_t(folder->entry->d_type) << 12;
        const off_t next = folder->entry->d_off;
        const size_t needed = fuse_add_direntry(req, entries.data() + used, size - used, folder->entry->d_name, &st,
                                                next);
        if (needed > size - used)
            break;
        used += needed;
        folder->entry = nullptr;
        folder->offset = next;
    }
    fuse_reply_buf(req, entries.data(), used);
}

void releasedir(fuse_req_t req, fuse_ino_t ino, fuse_file_info* fi)
{
    serve([&] { return "releasedir " + pathOf(ino); });
    Folder* folder = folderOf(fi);
    ::closedir(folder->dir);
    delete folder;
    fuse_reply_err(req, 0);
}

void fsyncdir(fuse_req_t req, fuse_ino_t ino, int dataOnly, fuse_file_info* fi)
{
    serve([&] { return "fsyncdir " + pathOf(ino); });
    const int fd = ::dirfd(folderOf(fi)->dir);
    replyResult(req, dataOnly ? ::fdatasync(fd) : ::fsync(fd));
}

void statfs(fuse_req_t req, fuse_ino_t ino)
{
    serve([&] { return "statfs " + pathOf(ino); });
    struct statvfs st;
    if (::fstatvfs(nodeOf(ino)->fd, &st) != 0)
        return replyError(req, errno);
    fuse_reply_statfs(req, &st);
}

void access(fuse_req_t req, fuse_ino_t ino, int mask)
{
    serve([&] { return "access " + pathOf(ino) + rightsOf(mask); });
    if (answeredGone(req, ino))
        return;
    replyResult(req, ::faccessat(AT_FDCWD, procPath(nodeOf(ino)->fd).c_str(), mask, 0));
}

// An extended attribute's value or the list of their names: its length when
// size is 0, or itself.
void replyXattr(fuse_req_t req, size_t size, const std::function<ssize_t(char*, size_t)>& get)
{
    std::vector<char> value(size);
    const ssize_t length = get(value.data(), size);
    if (length < 0)
        fuse_reply_err(req, errno);
    else if (size == 0)
        fuse_reply_xattr(req, size_t(length));
    else
        fuse_reply_buf(req, value.data(), size_t(length));
}

// Replies to a getxattr of kRequestsName or kMeddledName with its count.
void replyCount(fuse_req_t req, size_t size, long long value)
{
    const std::string count = std::to_string(value);
    if (size == 0)
        fuse_reply_xattr(req, count.size());
    else if (size < count.size())
        fuse_reply_err(req, ERANGE);
    else
        fuse_reply_buf(req, count.data(), count.size());
}

void getxattr(fuse_req_t req, fuse_ino_t ino, const char* name, size_t size)
{
    if (ino == FUSE_ROOT_ID && std::strcmp(name, kRequestsName) == 0)
        return replyCount(req, size, state.requests.load());
    if (ino == FUSE_ROOT_ID && std::strcmp(name, kMeddledName) == 0)
        return replyCount(req, size, state.meddling.count.load());
    serve([&] { return "getxattr " + pathOf(ino) + " " + name; });
    if (answeredGone(req, ino))
        return;
    const std::string path = procPath(nodeOf(ino)->fd);
    replyXattr(req, size, [&](char* value, size_t most) { return ::getxattr(path.c_str(), name, value, most); });
}

void listxattr(fuse_req_t req, fuse_ino_t ino, size_t size)
{
    serve([&] { return "listxattr " + pathOf(ino); });
    if (answeredGone(req, ino))
        return;
    const std::string path = procPath(nodeOf(ino)->fd);
    replyXattr(req, size, [&](char* names, size_t most) { return ::listxattr(path.c_str(), names, most); });
}

void setxattr(fuse_req_t req, fuse_ino_t ino, const char* name, const char* value, size_t size, int flags)
{
    serve([&] { return "setxattr " + pathOf(ino) + " " + name; });
    if (answeredGone(req, ino))
        return;
    replyResult(req, ::setxattr(procPath(nodeOf(ino)->fd).c_str(), name, value, size, flags));
}

void removexattr(fuse_req_t req, fuse_ino_t ino, const char* name)
{
    serve([&] { return "removexattr " + pathOf(ino) + " " + name; });
    if (answeredGone(req, ino))
        return;
    replyResult(req, ::removexattr(procPath(nodeOf(ino)->fd).c_str(), name));
}

// Tries a lock until it is taken or refused for another reason than another
// holder's; when it waits, until the caller gives up (a signal), too. 0, or
// the error to reply.
int lockOrWait(fuse_req_t req, bool wait, const std::function<int()>& tryLock)
{
    for (;;) {
        if (tryLock() == 0)
            return 0;
        const int error = errno;
        const bool held = error == EWOULDBLOCK || error == EAGAIN || error == EACCES;
        if (!held || !wait)
            return held ? EWOULDBLOCK : error;
        if (fuse_req_interrupted(req))
            return EINTR;
        std::this_thread::sleep_for(kTryEvery);
    }
}

// True when a request for a lock is answered with --lock-error.
bool lockRefused()
{
    if (state.lockError == 0)
        return false;
    long long left = state.lockErrors.load();
    while (left > 0 && !state.lockErrors.compare_exchange_weak(left, left - 1)) {}
    return left != 0;
}

void flock(fuse_req_t req, fuse_ino_t ino, fuse_file_info* fi, int op)
{
    serve([&] {
        return "flock " + pathOf(ino)
               + ((op & ~LOCK_NB) == LOCK_EX   ? " ex"
                  : (op & ~LOCK_NB) == LOCK_SH ? " sh"
                                               : " un")
               + (op & LOCK_NB ? " nb" : "");
    });
    if (answeredGone(req, ino))
        return;
    const int fd = handleOf(fi)->fd;
    const int kind = op & ~LOCK_NB;
    if (kind != LOCK_UN && lockRefused())
        return replyError(req, state.lockError);
    const int error = lockOrWait(req, !(op & LOCK_NB), [fd, kind] {
        if (state.flockAs == FlockAs::Flock)
            return ::flock(fd, kind | LOCK_NB);
        struct flock whole = {};
        whole.l_type = short(kind == LOCK_EX ? F_WRLCK : kind == LOCK_SH ? F_RDLCK : F_UNLCK);
        whole.l_whence = SEEK_SET;
        return ::fcntl(fd, F_OFD_SETLK, &whole);
    });
    if (error == 0 && kind == LOCK_EX && !state.meddling.atOpen)
        meddle(req, ino);
    replyError(req, error);
}

// The file underneath that holds the record locks of the owner fi names,
// opened for it on its first lock; fi's file is one it locks through.
std::shared_ptr<OwnerFile> ownerFile(fuse_file_info* fi)
{
    Handle* handle = handleOf(fi);
    const std::lock_guard lock(handle->node->locksMutex);
    Owner& owner = handle->node->owners[fi->lock_owner];
    if (!owner.file) {
        // For writing when it may be, as its write locks need.
        const std::string path = procPath(handle->node->fd);
        int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            fd = ::open(path.c_str(), (fi->flags & O_ACCMODE) | O_CLOEXEC);
        if (fd < 0) {
            handle->node->owners.erase(fi->lock_owner);
            return nullptr;
        }
        owner.file = std::make_shared<OwnerFile>(fd);
    }
    owner.through.insert(handle);
    return owner.file;
}

void getlk(fuse_req_t req, fuse_ino_t ino, fuse_file_info* fi, struct flock* lock)
{
    serve([&] { return "getlk " + pathOf(ino); });
    if (answeredGone(req, ino))
        return;
    const std::shared_ptr<OwnerFile> file = ownerFile(fi);
    lock->l_pid = 0;
    if (!file || ::fcntl(file->fd, F_OFD_GETLK, lock) != 0)
        return replyError(req, file ? errno : EIO);
    lock->l_pid = 0;
    fuse_reply_lock(req, lock);
}

void setlk(fuse_req_t req, fuse_ino_t ino, fuse_file_info* fi, struct flock* lock, int wait)
{
    serve([&] { return "setlk " + pathOf(ino) + kindOf(lock->l_type) + (wait ? " wait" : ""); });
    if (answeredGone(req, ino))
        return;
    const std::shared_ptr<OwnerFile> file = ownerFile(fi);
    if (!file)
        return replyError(req, EIO);
    lock->l_pid = 0;
    if (lock->l_type != F_UNLCK && lockRefused())
        return replyError(req, state.lockError);
    replyError(req, lockOrWait(req, wait != 0, [&file, lock] { return ::fcntl(file->fd, F_OFD_SETLK, lock); }));
}

constexpr fuse_lowlevel_ops kOperations = [] {
    fuse_lowlevel_ops ops = {};
    ops.lookup = lookup;
    ops.forget = forget;
    ops.getattr = getattr;
    ops.setattr = setattr;
    ops.readlink = readlink;
    ops.mknod = mknod;
    ops.mkdir = mkdir;
    ops.unlink = unlink;
    ops.rmdir = rmdir;
    ops.symlink = symlink;
    ops.rename = rename;
    ops.link = link;
    ops.open = open;
    ops.read = read;
    ops.write = write;
    ops.flush = flush;
    ops.release = release;
    ops.fsync = fsync;
    ops.opendir = opendir;
    ops.readdir = readdir;
    ops.releasedir = releasedir;
    ops.fsyncdir = fsyncdir;
    ops.statfs = statfs;
    ops.setxattr = setxattr;
    ops.getxattr = getxattr;
    ops.listxattr = listxattr;
    ops.removexattr = removexattr;
    ops.access = access;
    ops.create = create;
    ops.getlk = getlk;
    ops.setlk = setlk;
    ops.flock = flock;
    return ops;
}();

} // namespace

int main(int argc, char* argv[])
{
    int first = 1;
    for (; first + 1 < argc && std::strncmp(argv[first], "--", 2) == 0; first += 2) {
        if (std::strcmp(argv[first], "--delay-us") == 0) {
            char* end = nullptr;
            const long delay = std::strtol(argv[first + 1], &end, 10);
            if (*end != '\0' || delay < 0)
                break;
            state.delay = std::chrono::microseconds(delay);
        } else if (std::strcmp(argv[first], "--lock-error") == 0) {
            char* end = nullptr;
            const long error = std::strtol(argv[first + 1], &end, 10);
            if (*end != '\0' || error <= 0)
                break;
            state.lockError = int(error);
        } else if (std::strcmp(argv[first], "--lock-errors") == 0) {
            char* end = nullptr;
            const long long errors = std::strtoll(argv[first + 1], &end, 10);
            if (*end != '\0' || errors < 0)
                break;
            state.lockErrors = errors;
        } else if (std::strcmp(argv[first], "--gone-error") == 0) {
            char* end = nullptr;
            const long error = std::strtol(argv[first + 1], &end, 10);
            if (*end != '\0' || error <= 0)
                break;
            state.goneError = int(error);
        } else if (std::strcmp(argv[first], "--meddle") == 0) {
            state.meddling.name = argv[first + 1];
        } else if (std::strcmp(argv[first], "--meddle-at") == 0) {
            if (std::strcmp(argv[first + 1], "open") != 0 && std::strcmp(argv[first + 1], "flock") != 0)
                break;
            state.meddling.atOpen = std::strcmp(argv[first + 1], "open") == 0;
        } else if (std::strcmp(argv[first], "--log") == 0) {
            state.log = ::open(argv[first + 1], O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
            if (state.log < 0) {
                std::fprintf(stderr, "%s: %s\n", argv[first + 1], std::strerror(errno));
                return 2;
            }
        } else {
            break;
        }
    }
    const int given = argc - first;
    const char* flockAs = given == 3 ? argv[first] : "";
    if (given != 3 || (std::strcmp(flockAs, "flock") != 0 && std::strcmp(flockAs, "record") != 0)) {
        std::fprintf(stderr,
                     "usage: %s [--delay-us N] [--log FILE] [--lock-error E] [--lock-errors N] [--meddle NAME] "
                     "[--meddle-at flock|open] [--gone-error E] flock|record FOLDER MOUNTPOINT\n",
                     argv[0]);
        return 2;
    }
    const char* folder = argv[first + 1];
    const char* mountPoint = argv[first + 2];
    // Ends, and so unmounts, with the test that started it.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The kernel applied the caller's umask to the modes it hands over.
    ::umask(0);
    state.flockAs = std::strcmp(flockAs, "flock") == 0 ? FlockAs::Flock : FlockAs::Record;
    state.root.fd = ::open(folder, O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (state.root.fd < 0) {
        std::fprintf(stderr, "%s: %s\n", folder, std::strerror(errno));
        return 2;
    }
    state.folderPath = pathOf(FUSE_ROOT_ID);

    char* options[] = {argv[0], const_cast<char*>("-o"), const_cast<char*>("subtype=network_share")};
    fuse_args args = FUSE_ARGS_INIT(3, options);
    fuse_session* session = fuse_session_new(&args, &kOperations, sizeof kOperations, nullptr);
    fuse_opt_free_args(&args);
    if (!session)
        return 2;
    if (fuse_session_mount(session, mountPoint) != 0) {
        fuse_session_destroy(session);
        return 3;
    }
    fuse_set_signal_handlers(session);
    std::printf("mounted\n");
    std::fflush(stdout);

    fuse_loop_config* config = fuse_loop_cfg_create();
    // Locks that wait hold a thread each.
    fuse_loop_cfg_set_max_threads(config, 64);
    const int result = fuse_session_loop_mt(session, config);
    fuse_loop_cfg_destroy(config);
    fuse_remove_signal_handlers(session);
    fuse_session_unmount(session);
    fuse_session_destroy(session);
    return result == 0 ? 0 : 1;
}
