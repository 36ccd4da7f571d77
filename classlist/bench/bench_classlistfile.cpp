// Times writing and reading a private class list of 10,000 pupils beside the
// true limit of the same work, both measured in this run: Blowfish over every
// stored field where it lies (one call a field, as the file has them), plus a
// copy of the file's bytes. The first round runs on fresh memory (cold),
// beside the limit run once on fresh memory too; the later rounds reuse
// memory (warm, their median), beside the limit in memory already in use.
// Prints each time beside its limit and their ratio; for the cold round also
// the pages it met afresh, and what touching as many fresh pages costs on
// this machine (in a virtual machine each first touch may be far dearer than
// the work). Not a test: run it by hand: bench_classlistfile [rounds].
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

double median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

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

// The limit: each field enciphered (or deciphered) where it lies in work,
// then the whole file copied into copy; warm with buffers in use, cold with
// memory just mapped (the cipher's time does not depend on the bytes it
// works on).
double limitMs(const QList<Field>& fields, char* work, const QByteArray& bytes, char* copy, bool encipher)
{
    const Blowfish& bf = *CryptModule::state().EncryptBlowfish;
    QElapsedTimer timer;
    timer.start();
    char* data = work;
    for (const Field& f : fields) {
        if (encipher)
            bf.Encrypt(data + f.at, data + f.at, f.size);
        else
            bf.Decrypt(data + f.at, data + f.at, f.size);
    }
    std::memcpy(copy, bytes.constData(), size_t(bytes.size()));
    return timer.nsecsElapsed() / 1e6;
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
// What the cold figures were when they were weighed against the warm limit.
constexpr char kBeforeWriteCold[] = "4.17 x the warm limit";
constexpr char kBeforeReadCold[] = "5.57 x the warm limit";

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
    QByteArray bytes, work, copy;
    QList<Field> fields;
    bool ok = true;
    long writePages = 0, readPages = 0;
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
            // The fields where they lie; the cold limits on fresh buffers,
            // then buffers in use for the warm limits.
            fields = storedFields(bytes);
            const auto cold = [&](bool encipher) {
                const FreshMemory freshWork(bytes.size()), freshCopy(bytes.size());
                if (!freshWork.Data() || !freshCopy.Data())
                    return 0.0;
                return limitMs(fields, freshWork.Data(), bytes, freshCopy.Data(), encipher);
            };
            writeColdLimit = cold(true);
            readColdLimit = cold(false);
            work = bytes;
            copy = QByteArray(bytes.size(), '\0');
            limitMs(fields, work.data(), bytes, copy.data(), true);
        }
        writeLimits << limitMs(fields, work.data(), bytes, copy.data(), true);
        readLimits << limitMs(fields, work.data(), bytes, copy.data(), false);
    }
    const double writeLimit = median(writeLimits);
    const double readLimit = median(readLimits);
    out << "private list of " << kPupils << " pupils, " << bytes.size() << " bytes, " << fields.size()
        << " enciphered fields; limit: Blowfish on each field where it lies plus a copy of the bytes, warm in memory"
           " in use, cold in fresh memory\n"
        << "write warm (median of " << rounds - 1 << "): " << warm(median(writes.mid(1)), writeLimit, kBeforeWrite)
        << "\n"
        << "read  warm (median of " << rounds - 1 << "): " << warm(median(reads.mid(1)), readLimit, kBeforeRead) << "\n"
        << "write cold (first round):  " << ratio(writes.first(), writeColdLimit) << " (before: " << kBeforeWriteCold
        << ")\n"
        << "read  cold (first round):  " << ratio(reads.first(), readColdLimit) << " (before: " << kBeforeReadCold
        << ")" << (ok ? "" : " (FAILED)") << "\n"
        << "fresh pages met cold: write " << writePages << ", read " << readPages
        << "; touching as many fresh pages alone takes " << QString::number(touchMs(writePages), 'f', 2) << " ms and "
        << QString::number(touchMs(readPages), 'f', 2) << " ms here\n";
    return ok ? 0 : 1;
}
