/*
 * Models the kernel's access decision over the raw bytes of a POSIX access list as the extended
 * attribute stores them: a 4-byte version, then 8-byte entries of tag, permission and id, all
 * little-endian. entriesOf splits those bytes. Kept walks the entries through the order the system
 * demands. ModeBeside derives the mode bits the system holds beside a kept list. Grants decides
 * one request, and Requests gathers the seven possible requests into a bit set. Grants reads a
 * list through entriesOf without calling Kept, so it judges whatever entries it is handed.
 */
#include "fuzz/KernelAccess.h"

#include <QtEndian>

namespace KernelAccess {

namespace {

// One entry of a list's bytes.
struct Entry {
    quint16 tag;
    int permission;
    quint32 id;
};

// Skips the 4-byte version and drops a trailing piece shorter than 8 bytes: 20 bytes give two
// entries, 19 give one.
QList<Entry> entriesOf(const QByteArray& acl)
{
    QList<Entry> entries;
    for (qsizetype at = 4; at + 8 <= acl.size(); at += 8)
        entries.append({qFromLittleEndian<quint16>(acl.constData() + at),
                        qFromLittleEndian<quint16>(acl.constData() + at + 2),
                        qFromLittleEndian<quint32>(acl.constData() + at + 4)});
    return entries;
}

} // namespace

bool Kept(const QByteArray& acl)
{
    // Needs at least one whole entry and no partial one: 12 bytes pass, while 16 fail because 12
    // bytes after the header is not a multiple of 8.
    if (acl.size() < 12 || (acl.size() - 4) % 8 != 0 || qFromLittleEndian<quint32>(acl.constData()) != 2)
        return false;
    // The system's own walk: which tag may come next.
    enum State { OwnerNext, UsersNext, GroupsNext, OthersNext, Done };
    State state = OwnerNext;
    // Set by any named entry; from then on the others' entry may not follow the owning group
    // directly, because a mask must come between.
    bool needsMask = false;
    for (const Entry& entry : entriesOf(acl)) {
        if ((entry.permission & ~7) != 0)
            return false;
        switch (entry.tag) {
        case 0x01:
            if (state != OwnerNext)
                return false;
            state = UsersNext;
            break;
        case 0x02:
        case 0x08:
            // Named entries leave the state as it is, so any number of them, in any id order and
            // repeated, may sit in their slot.
            if (state != (entry.tag == 0x02 ? UsersNext : GroupsNext) || entry.id == 0xffffffff)
                return false;
            needsMask = true;
            break;
        case 0x04:
            if (state != UsersNext)
                return false;
            state = GroupsNext;
            break;
        case 0x10:
            if (state != GroupsNext)
                return false;
            state = OthersNext;
            break;
        case 0x20:
            // The mask may be left out only while no named entry has been seen.
            if (state != OthersNext && (state != GroupsNext || needsMask))
                return false;
            state = Done;
            break;
        default: return false;
        }
    }
    return state == Done;
}

mode_t ModeBeside(mode_t mode, const QByteArray& acl)
{
    if (!Kept(acl))
        return mode;
    // Starts from the set-id and sticky bits of mode alone, so every rwx bit comes from the list.
    // Example: owner 6, owning group 4, mask 6 and others 4 with mode 04751 give 04664, the mask
    // overwriting the group's 040.
    mode_t beside = mode & 07000;
    bool masked = false;
    for (const Entry& entry : entriesOf(acl)) {
        const mode_t bits = mode_t(entry.permission);
        if (entry.tag == 0x01)
            beside |= bits << 6;
        else if (entry.tag == 0x04 && !masked)
            beside = (beside & ~mode_t(070)) | bits << 3;
        else if (entry.tag == 0x10) {
            beside = (beside & ~mode_t(070)) | bits << 3;
            masked = true;
        } else if (entry.tag == 0x20)
            beside |= bits;
    }
    return beside;
}

bool Grants(const File& file, const Account& account, int want)
{
    want &= 7;
    const mode_t mode = file.mode;
    // The owner gets exactly the owner bits, even where the group's or the others' bits grant
    // more.
    if (account.user == file.owner)
        return (want & ~int(mode >> 6)) == 0;
    // A list counts only while the mode's group bits are not all zero; with them zero, the plain
    // mode rules below decide.
    if (!file.acl.isEmpty() && (mode & 070) != 0) {
        const QList<Entry> entries = entriesOf(file.acl);
        bool found = false;
        for (qsizetype at = 0; at < entries.size(); ++at) {
            const Entry& entry = entries[at];
            bool matched = false;
            switch (entry.tag) {
            // The first named user entry with the account's id decides at once, granted or not,
            // because only an unmatched entry continues the walk.
            case 0x02: matched = entry.id == account.user; break;
            case 0x04:
            case 0x08: {
                const gid_t group = entry.tag == 0x04 ? file.group : gid_t(entry.id);
                if (account.groups.contains(group)) {
                    found = true;
                    // A group that holds the account but lacks a wanted bit is recorded in found,
                    // and the walk goes on to the next group entry.
                    matched = (entry.permission & want) == want;
                }
                break;
            }
            // Reached only when no entry matched: an account that is in some listed group but
            // granted by none is refused, and anyone else gets the others' entry, unmasked.
            case 0x20: return !found && (entry.permission & want) == want;
            default: break;
            }
            if (!matched)
                continue;
            // Within the mask that follows, if one does.
            for (qsizetype after = at + 1; after < entries.size(); ++after)
                if (entries[after].tag == 0x10)
                    return (entry.permission & entries[after].permission & want) == want;
            return (entry.permission & want) == want;
        }
        // A list with no others' entry grants nothing.
        return false;
    }
    int bits = int(mode);
    // Group bits apply only to members, and only where they differ from the others' bits in a
    // wanted bit. Example: with mode 0606, a member asking for 4 finds bit 4 set in 6 ^ 0, so the
    // group's bits of 0 decide and the read is refused, while a non-member gets it.
    if ((want & (bits ^ (bits >> 3))) != 0 && account.groups.contains(file.group))
        bits >>= 3;
    return (want & ~bits) == 0;
}

int Requests(const File& file, const Account& account)
{
    // Bit want is set when that request is granted and bit 0 stays clear: granting only read gives
    // 1 << 4 = 16, and granting every request gives 0xfe.
    int requests = 0;
    for (int want = 1; want <= 7; ++want)
        if (Grants(file, account, want))
            requests |= 1 << want;
    return requests;
}

} // namespace KernelAccess
