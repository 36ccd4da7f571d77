// Times writing and reading a private class list of 10,000 pupils beside the
// true limit of the same work, both measured in this run. The limit makes
// each byte once, in one pass, where it lies: writing, each stored field
// enciphered by Blowfish (one call a field, as the file has them) straight
// from the laid-out bytes into the file's bytes, the counts between the
// fields copied; reading, each field deciphered straight from the file's
// bytes into its text's bytes. The first round runs on fresh memory (cold),
// beside the least of a few runs of the limit, each on fresh memory too; the
// later rounds reuse memory (warm, their median), beside the limit in memory
// already in use. Prints each time beside its limit and their ratio; for the
// cold round also the pages it and its limit met afresh, and what touching as
// many fresh pages costs on this machine (in a virtual machine each first
// touch may be far dearer than the work). Not a test: run it by hand:
// bench_classlistfile [rounds].
#include "bench/Timing.h"
#include "classlist/AListModule.h"
#include "core/ClassListFile.h"
#include "core/CryptModule.h"
#include "core/ProgramModule.h"
#include "core/TextEncoding.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QtEndian>

#include <algorithm>
#include <cstring>

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace classlist;

namespace {

constexpr int kPupils = 10000;
// Runs of the cold limit, each on memory just mapped: their least is printed.
constexpr int kColdLimitRuns = 5;

// The stored fields of a private file (count, then enciphered bytes), found
// by walking its counts: where each field's bytes lie and how many.
struct Field {
    qsizetype at, size;
};

QList<Field> storedFields(const QByteArray& bytes)
{
    QList<Field> fields;
    // The header's three integers; the marker field; the record count; the records.
    qsizetype at = 12;
    auto field = [&] {
        const qint32 n = qFromBigEndian<qint32>(bytes.constData() + at);
        fields.append({at + 4, n});
        at += 4 + n;
    };
    field();
    at += 4;
    for (int i = 0; i < 3 * kPupils; ++i)
        field();
    return fields;
}

// The limit, into out: writing, the file's bytes from the laid-out bytes in
// (each field enciphered from in into out, the counts between the fields
// copied); reading, the fields' texts from the file's bytes in (each field
// deciphered from in into out, where it lies). Every byte of out is written
// once and nothing else is: warm with out in use, cold with out just mapped.
double limitMs(const QList<Field>& fields, const QByteArray& in, char* out, bool encipher)
{
    const Blowfish& bf = *CryptModule::state().EncryptBlowfish;
    const char* from = in.constData();
    QElapsedTimer timer;
    timer.start();
    qsizetype at = 0;
    for (const Field& f : fields) {
        if (encipher) {
            std::memcpy(out + at, from + at, size_t(f.at - at));
            bf.Encrypt(from + f.at, out + f.at, f.size);
        } else {
            bf.Decrypt(from + f.at, out + f.at, f.size);
        }
        at = f.at + f.size;
    }
    if (encipher)
        std::memcpy(out + at, from + at, size_t(in.size() - at));
    return timer.nsecsElapsed() / 1e6;
}

// True when out holds every field of expected where it lies.
bool sameFields(const QList<Field>& fields, const char* out, const QByteArray& expected)
{
    return std::all_of(fields.begin(), fields.end(), [&](const Field& f) {
        return std::memcmp(out + f.at, expected.constData() + f.at, size_t(f.size)) == 0;
    });
}

// Memory just mapped, whose pages are met afresh when first touched.
class FreshMemory {
public:
    explicit FreshMemory(qsizetype size)
        : m_size(size_t(size)),
          m_mapped(mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))
    {
    }
    ~FreshMemory()
    {
        if (m_mapped != MAP_FAILED)
            munmap(m_mapped, m_size);
    }
    FreshMemory(const FreshMemory&) = delete;
    FreshMemory& operator=(const FreshMemory&) = delete;
    // Nothing when the mapping failed.
    char* Data() const { return m_mapped == MAP_FAILED ? nullptr : static_cast<char*>(m_mapped); }

private:
    size_t m_size;
    void* m_mapped;
};

// Pages this process has met afresh so far (minor faults).
long freshPages()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Milliseconds to touch as many fresh pages, in memory just mapped.
double touchMs(long pages)
{
    const qsizetype page = qsizetype(sysconf(_SC_PAGESIZE));
    const qsizetype size = qMax(pages, 1L) * page;
    const FreshMemory fresh(size);
    if (!fresh.Data())
        return 0;
    QElapsedTimer timer;
    timer.start();
    for (qsizetype at = 0; at < size; at += page)
        static_cast<volatile char*>(fresh.Data())[at] = 1;
    return timer.nsecsElapsed() / 1e6;
}

// The goal for the warm figures, and what they were with two paths for the
// enciphered field, on the machine this bench was written on.
constexpr double kGoal = 2.0;
constexpr char kBeforeWrite[] = "1.29 x";
constexpr char kBeforeRead[] = "1.35 x";
// What the cold figures were beside a limit that filled two fresh buffers
// (enciphering in one, copying the bytes into the other).
constexpr char kBeforeWriteCold[] = "1.19 x a limit on two fresh buffers";
constexpr char kBeforeReadCold[] = "1.34 x a limit on two fresh buffers";

QString ratio(double ours, double limit)
{
    return QString::number(ours, 'f', 2) + QStringLiteral(" ms beside ") + QString::number(limit, 'f', 2)
           + QStringLiteral(" ms: ") + QString::number(ours / limit, 'f', 2) + QStringLiteral(" x");
}

// A warm figure beside its goal and its figure from before.
QString warm(double ours, double limit, const char* before)
{
    return ratio(ours, limit)
           + QStringLiteral(" (goal: at most %1 x, %2; before: %3)")
                 .arg(kGoal)
                 .arg(ours <= kGoal * limit ? QStringLiteral("met") : QStringLiteral("MISSED"))
                 .arg(QLatin1String(before));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = argc > 1 ? qMax(3, QString::fromLatin1(argv[1]).toInt()) : 15;
    InstallProgram(&AListModule::Module());
    AListModule::state().TE = &TextEncoding::macRoman();
    CryptModule::SetMarker();

    QList<TRecord> pupils;
    pupils.reserve(kPupils);
    for (int i = 0; i < kPupils; ++i)
        pupils.append(TRecord::Make(QStringLiteral("Élève-%1").arg(i), QStringLiteral("Prénom %1").arg(i),
                                    QStringLiteral("mdp%1").arg(i)));
    AListModule::SetPassWord(QStringLiteral("tulipe"));
    // What is made once per run (tables), made before the
    // first round, which then meets only fresh memory.
    {
        QList<TRecord> one = pupils.mid(0, 1);
        ClassListFile::Reader reader(ClassListFile::Write(one, true));
        if (reader.ReadHeader() == ClassListFile::Reader::Ok && reader.ReadMarker() == ClassListFile::Reader::Ok)
            reader.TryPassword(QStringLiteral("tulipe"));
    }

    QList<double> writes, reads, writeLimits, readLimits;
    double writeColdLimit = 0, readColdLimit = 0;
    QByteArray bytes, laidOut, written, texts;
    QList<Field> fields;
    bool ok = true, same = true;
    long writePages = 0, readPages = 0, writeLimitPages = 0, readLimitPages = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        long pages = freshPages();
        timer.start();
        bytes = ClassListFile::Write(pupils, true);
        writes << timer.nsecsElapsed() / 1e6;
        if (round == 0)
            writePages = freshPages() - pages;

        pages = freshPages();
        timer.restart();
        {
            ClassListFile::Reader reader(bytes);
            QList<TRecord> read;
            ok = ok && reader.ReadHeader() == ClassListFile::Reader::Ok
                 && reader.ReadMarker() == ClassListFile::Reader::Ok && reader.TryPassword(QStringLiteral("tulipe"))
                 && reader.ReadRecords(read) == ClassListFile::Reader::Ok && read.size() == kPupils
                 && read.last().Password() == pupils.last().Password();
            reads << timer.nsecsElapsed() / 1e6;
        }
        if (round == 0)
            readPages = freshPages() - pages;

        if (round == 0) {
            // The fields where they lie and the bytes laid out before they
            // are enciphered; the cold limits, the least of a few runs each
            // on one buffer just mapped (a single run may be slowed by the
            // machine), whose bytes must be the file's (writing) or its
            // fields' texts (reading); then buffers in use for the warm limits.
            fields = storedFields(bytes);
            laidOut = bytes;
            limitMs(fields, bytes, laidOut.data(), false);
            const auto cold = [&](bool encipher, long& limitPages) {
                double least = 0;
                for (int run = 0; run < kColdLimitRuns; ++run) {
                    const FreshMemory fresh(bytes.size());
                    if (!fresh.Data())
                        return 0.0;
                    const long before = freshPages();
                    const double ms = limitMs(fields, encipher ? laidOut : bytes, fresh.Data(), encipher);
                    limitPages = freshPages() - before;
                    same = same
                           && (encipher ? std::memcmp(fresh.Data(), bytes.constData(), size_t(bytes.size())) == 0
                                        : sameFields(fields, fresh.Data(), laidOut));
                    least = run == 0 ? ms : qMin(least, ms);
                }
                return least;
            };
            writeColdLimit = cold(true, writeLimitPages);
            readColdLimit = cold(false, readLimitPages);
            written = QByteArray(bytes.size(), '\0');
            texts = QByteArray(bytes.size(), '\0');
        }
        writeLimits << limitMs(fields, laidOut, written.data(), true);
        readLimits << limitMs(fields, bytes, texts.data(), false);
    }
    same = same && written == bytes && sameFields(fields, texts.constData(), laidOut);
    const double writeLimit = Timing::Median(writeLimits);
    const double readLimit = Timing::Median(readLimits);
    out << "private list of " << kPupils << " pupils, " << bytes.size() << " bytes, " << fields.size()
        << " enciphered fields; limit: each field enciphered (deciphered) by Blowfish straight into its place in one"
           " buffer, the counts between copied when writing, warm in memory in use, cold in fresh memory\n"
        << "write warm (median of " << rounds - 1
        << "): " << warm(Timing::Median(writes.mid(1)), writeLimit, kBeforeWrite) << "\n"
        << "read  warm (median of " << rounds - 1 << "): " << warm(Timing::Median(reads.mid(1)), readLimit, kBeforeRead)
        << "\n"
        << "write cold (first round):  " << ratio(writes.first(), writeColdLimit) << " (before: " << kBeforeWriteCold
        << ")\n"
        << "read  cold (first round):  " << ratio(reads.first(), readColdLimit) << " (before: " << kBeforeReadCold
        << ")" << (ok ? "" : " (FAILED)") << "\n"
        << "fresh pages met cold: write " << writePages << " (limit " << writeLimitPages << "), read " << readPages
        << " (limit " << readLimitPages << "); touching as many fresh pages alone takes "
        << QString::number(touchMs(writePages), 'f', 2) << " ms and " << QString::number(touchMs(readPages), 'f', 2)
        << " ms here\n";
    if (!same)
        out << "the limit's bytes are not the file's (FAILED)\n";
    return ok && same ? 0 : 1;
}
