// The class list file's bytes: writer against hex vectors, and the reader's checks.
#include "core/ClassListFile.h"
#include "core/CryptModule.h"
#include "core/TextEncoding.h"
#include "testsupport/LibraryFixture.h"
#include "testsupport/TestLists.h"
#include "testsupport/TestSupport.h"

#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

namespace {

const char kHeaderPublic[] = "00000000 000000C8 12B9B0A1";
const char kHeaderPrivate[] = "00000001 000000C8 12B9B0A1";
// "abc" and "" enciphered under "secret".
const char kAbc[] = "00000010 E5FFE98CA21E90A9 C48C34B0CE56E879";
const char kEmpty[] = "00000010 E5FFE98CA21E90A9 44EEC3182622EC2B";

} // namespace

class TestClassListFile : public QObject {
    Q_OBJECT
private slots:
    void publicFiles()
    {
        LibraryFixture fx;
        QList<TRecord> none;
        QCOMPARE(ClassListFile::Write(none, false), Hex("00000000 000000C8 12B9B0A1 00000000"));
        QList<TRecord> one = {TRecord::Make("Ab", "Cd", "-")};
        const QByteArray bytes = ClassListFile::Write(one, false);
        QCOMPARE(bytes, Hex("00000000 000000C8 12B9B0A1 00000001 00000002 4162 00000002 4364 00000001 2D"));
        QCOMPARE(ClassListFile::Write(one, false), bytes);
    }

    void writingSetsBlowfishAlone()
    {
        LibraryFixture fx;
        CryptModule::state().kKORCrypting = true;
        CryptModule::state().kBlowfish = false;
        QList<TRecord> none;
        ClassListFile::Write(none, false);
        QVERIFY(CryptModule::state().kBlowfish && !CryptModule::state().kKORCrypting);
    }

    void privateFile()
    {
        LibraryFixture fx;
        fx.program.SetPassWord("secret");
        QList<TRecord> none;
        const QByteArray empty = ClassListFile::Write(none, true);
        QCOMPARE(empty.size(), 60);
        QCOMPARE(empty.left(16), Hex("00000001 000000C8 12B9B0A1 00000028"));
        QCOMPARE(empty.right(4), Hex("00000000"));

        // The marker field is the marker text padded and enciphered block by block.
        QByteArray padded = "0000000027" + CryptModule::ShownMarker() + "@@@";
        Blowfish bf;
        bf.SetKey("secret");
        QCOMPARE(empty.mid(16, 40), bf.EncryptBlocks(padded));

        QList<TRecord> one = {TRecord::Make("abc", "", "abc")};
        const QByteArray bytes = ClassListFile::Write(one, true);
        QCOMPARE(bytes.left(12), Hex(kHeaderPrivate));
        QCOMPARE(bytes.mid(56), Hex("00000001") + Hex(kAbc) + Hex(kEmpty) + Hex(kAbc));
        QCOMPARE(ClassListFile::Write(one, true), bytes);
    }

    void readBack_data()
    {
        QTest::addColumn<bool>("isPrivate");
        QTest::newRow("public") << false;
        QTest::newRow("private") << true;
    }
    void readBack()
    {
        LibraryFixture fx;
        QFETCH(bool, isPrivate);
        fx.program.SetPassWord("clé");
        QList<TRecord> pupils = {TRecord::Make("Müller", "Zoé", "-"), TRecord::Make("Dupont", "Léa", "x7")};
        ClassListFile::Reader reader(ClassListFile::Write(pupils, isPrivate));
        QCOMPARE(reader.ReadHeader(), ClassListFile::Reader::Ok);
        QCOMPARE(reader.IsPrivate(), isPrivate);
        if (isPrivate) {
            QCOMPARE(reader.ReadMarker(), ClassListFile::Reader::Ok);
            QVERIFY(!reader.TryPassword("cle"));
            QVERIFY(!reader.TryPassword("CLÉ"));
            QVERIFY(reader.TryPassword("clé"));
        }
        QList<TRecord> read;
        QCOMPARE(reader.ReadRecords(read), ClassListFile::Reader::Ok);
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[0].Name(), QString("Müller"));
        QCOMPARE(read[1].Password(), QString("x7"));
    }

    void header_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("isPrivate");
        QTest::newRow("written platform")
            << Hex("00000000 000000C8 12B9B0A1") << int(ClassListFile::Reader::Ok) << false;
        QTest::newRow("second platform") << Hex("00000000 00000064 1033C4D6") << int(ClassListFile::Reader::Ok)
                                         << false;
        QTest::newRow("third platform") << Hex("00000000 000000C8 075BCD15") << int(ClassListFile::Reader::Ok) << false;
        QTest::newRow("platform zero") << Hex("00000000 000000C8 00000000") << int(ClassListFile::Reader::WrongFormat)
                                       << false;
        QTest::newRow("private flag 2") << Hex("00000002 000000C8 12B9B0A1") << int(ClassListFile::Reader::Ok) << true;
        QTest::newRow("short header") << Hex("00000000 000000C8") << int(ClassListFile::Reader::Damaged) << false;
    }
    void header()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(bool, isPrivate);
        ClassListFile::Reader reader(bytes);
        QCOMPARE(int(reader.ReadHeader()), status);
        QCOMPARE(reader.IsPrivate(), isPrivate);
    }

    void exerciseCipherNumberSetsBlowfishAlone()
    {
        LibraryFixture fx;
        CryptModule::state().kKORCrypting = true;
        ClassListFile::Reader reader(Hex("00000000 00000064 12B9B0A1 00000000"));
        QCOMPARE(reader.ReadHeader(), ClassListFile::Reader::Ok);
        QVERIFY(!CryptModule::state().kKORCrypting);
    }

    void recordCounts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        const QByteArray header = Hex(kHeaderPublic);
        const QByteArray pupil = Hex("00000002 4162 00000002 4364 00000001 2D");
        QTest::newRow("negative") << header + Hex("FFFFFFFF") << int(ClassListFile::Reader::Damaged);
        QTest::newRow("more than the file holds")
            << header + Hex("00000002") + pupil << int(ClassListFile::Reader::Damaged);
        QTest::newRow("huge") << header + Hex("7FFFFFFF") << int(ClassListFile::Reader::Damaged);
        QTest::newRow("truncated record")
            << header + Hex("00000001") + pupil.left(13) << int(ClassListFile::Reader::Damaged);
        QTest::newRow("missing count") << header << int(ClassListFile::Reader::Damaged);
        QTest::newRow("zero") << header + Hex("00000000") << int(ClassListFile::Reader::Ok);
        QTest::newRow("one") << header + Hex("00000001") + pupil << int(ClassListFile::Reader::Ok);
    }
    void recordCounts()
    {
        LibraryFixture fx;
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        ClassListFile::Reader reader(bytes);
        QCOMPARE(reader.ReadHeader(), ClassListFile::Reader::Ok);
        QList<TRecord> records;
        QCOMPARE(int(reader.ReadRecords(records)), status);
    }

    void pupilCountIsBounded_data()
    {
        QTest::addColumn<qint32>("count");
        QTest::addColumn<int>("status");
        QTest::newRow("the most pupils") << ClassListFile::kMostPupils << int(ClassListFile::Reader::Ok);
        QTest::newRow("one more") << ClassListFile::kMostPupils + 1 << int(ClassListFile::Reader::Damaged);
    }
    void pupilCountIsBounded()
    {
        QFETCH(qint32, count);
        QFETCH(int, status);
        LibraryFixture fx;
        QByteArray bytes = Hex(kHeaderPublic);
        BinaryStream(&bytes).WriteInt32(count);
        bytes.append(qsizetype(count) * ClassListFile::kPlainRecordBytes, '\0');
        ClassListFile::Reader reader(bytes);
        QCOMPARE(reader.ReadHeader(), ClassListFile::Reader::Ok);
        QList<TRecord> records(1);
        const qsizetype room = records.capacity();
        QCOMPARE(int(reader.ReadRecords(records)), status);
        if (status == ClassListFile::Reader::Ok) {
            QCOMPARE(records.size(), count);
        } else {
            // Refused before room was made for the pupils it claims.
            QCOMPARE(records.size(), 1);
            QCOMPARE(records.capacity(), room);
        }
    }

    // A field of 12 enciphered bytes deciphers one block: its text is empty.
    void shortEncipheredFieldReadsEmpty()
    {
        LibraryFixture fx;
        fx.program.SetPassWord("secret");
        QList<TRecord> none;
        QByteArray bytes = ClassListFile::Write(none, true).chopped(4);
        bytes += Hex("00000001") + Hex("0000000C E5FFE98CA21E90A9 C48C34B0") + Hex(kEmpty) + Hex(kAbc);
        ClassListFile::Reader reader(bytes);
        QCOMPARE(reader.ReadHeader(), ClassListFile::Reader::Ok);
        QCOMPARE(reader.ReadMarker(), ClassListFile::Reader::Ok);
        QVERIFY(reader.TryPassword("secret"));
        QList<TRecord> records;
        QCOMPARE(reader.ReadRecords(records), ClassListFile::Reader::Ok);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].Name(), QString());
        QCOMPARE(records[0].FirstName(), QString());
        QCOMPARE(records[0].Password(), QString("abc"));
    }

    // The smallest enciphered record is three fields of one byte: a count of
    // pupils that such records fill is read, one more is told damaged, as
    // the file's counts in clear show, before any password is tried.
    void encipheredCountIsBoundedBySmallestRecords_data()
    {
        QTest::addColumn<qint32>("count");
        QTest::addColumn<int>("status");
        QTest::newRow("the records held") << 4 << int(ClassListFile::Reader::Ok);
        QTest::newRow("one more") << 5 << int(ClassListFile::Reader::Damaged);
    }
    void encipheredCountIsBoundedBySmallestRecords()
    {
        QFETCH(qint32, count);
        QFETCH(int, status);
        LibraryFixture fx;
        fx.program.SetPassWord("secret");
        QList<TRecord> none;
        QByteArray bytes = ClassListFile::Write(none, true).chopped(4);
        BinaryStream(&bytes).WriteInt32(count);
        const QByteArray smallest = Hex("00000001 00 00000001 00 00000001 00");
        QCOMPARE(smallest.size(), ClassListFile::kEncipheredRecordBytes);
        for (int i = 0; i < 4; ++i)
            bytes += smallest;
        ClassListFile::Reader reader(bytes);
        QCOMPARE(reader.ReadHeader(), ClassListFile::Reader::Ok);
        QCOMPARE(int(reader.ReadMarker()), status);
        if (status != ClassListFile::Reader::Ok)
            return;
        QVERIFY(reader.TryPassword("secret"));
        QList<TRecord> records;
        QCOMPARE(reader.ReadRecords(records), ClassListFile::Reader::Ok);
        QCOMPARE(records.size(), count);
        QCOMPARE(records[3].Password(), QString());
    }

    // A private file holds in clear the counts after its password field: of
    // the pupils and of each field's enciphered bytes. Where they do not fit
    // the file, it is damaged whatever the password, told before one is
    // tried; where they do, what follows the last pupil is left unread, as in
    // a public file, and a changed enciphered byte is read as it deciphers.
    void clearCountsOfAPrivateFile_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<int>("status");
        const int ok = ClassListFile::Reader::Ok;
        const int damaged = ClassListFile::Reader::Damaged;
        const QByteArray abc = Hex(kAbc);
        const QByteArray empty = Hex(kEmpty);
        const QByteArray one = Hex("00000001") + abc + empty + abc;
        QTest::newRow("as written") << one << ok;
        QTest::newRow("a byte after the last pupil") << one + Hex("00") << ok;
        QTest::newRow("an enciphered byte changed")
            << Hex("00000001") + Hex("00000010 E5FFE98CA21E90A9 C48C34B0CE56E87A") + empty + abc << ok;
        QTest::newRow("more pupils than it holds") << Hex("00000002") + one.mid(4) << damaged;
        QTest::newRow("a negative pupil count") << Hex("FFFFFFFF") + one.mid(4) << damaged;
        QTest::newRow("no pupil count") << QByteArray() << damaged;
        QTest::newRow("a field count of zero") << Hex("00000001") + abc + Hex("00000000") + abc << damaged;
        QTest::newRow("a negative field count")
            << Hex("00000001") + abc + Hex("FFFFFFF0") + empty.mid(4) + abc << damaged;
        QTest::newRow("a field count past the end")
            << Hex("00000001") + abc + empty + Hex("00000011") + abc.mid(4) << damaged;
        QTest::newRow("the last field cut short") << one.chopped(1) << damaged;
    }
    void clearCountsOfAPrivateFile()
    {
        QFETCH(QByteArray, records);
        QFETCH(int, status);
        LibraryFixture fx;
        fx.program.SetPassWord("secret");
        QList<TRecord> none;
        ClassListFile::Reader reader(ClassListFile::Write(none, true).chopped(4) + records);
        QCOMPARE(reader.ReadHeader(), ClassListFile::Reader::Ok);
        QCOMPARE(int(reader.ReadMarker()), status);
        if (status != ClassListFile::Reader::Ok)
            return;
        QVERIFY(reader.TryPassword("secret"));
        QList<TRecord> read;
        QCOMPARE(reader.ReadRecords(read), ClassListFile::Reader::Ok);
        QCOMPARE(read.size(), 1);
        QCOMPARE(read[0].FirstName(), QString());
    }

    // A private list hit after its first 16 bytes: at random, told damaged
    // before any password is tried, whatever bytes were drawn; in its
    // password field alone, the right password is refused as another
    // list's.
    void privateListHitAtItsStart_data() { PrivateListHitRows(); }
    void privateListHitAtItsStart()
    {
        QFETCH(QString, hit);
        QFETCH(bool, damaged);
        LibraryFixture fx;
        fx.program.SetPassWord("secret");
        const QList<TRecord> pupils = {TRecord::Make("Müller", "Zoé", "-"), TRecord::Make("Dupont", "Léa", "x7")};
        const QByteArray written = ClassListFile::Write(pupils, true);
        for (quint32 seed = 0; seed < (damaged ? 1000 : 1); ++seed) {
            ClassListFile::Reader reader(HitPrivateList(written, hit, seed));
            QCOMPARE(reader.ReadHeader(), ClassListFile::Reader::Ok);
            QCOMPARE(reader.ReadMarker(), damaged ? ClassListFile::Reader::Damaged : ClassListFile::Reader::Ok);
            if (!damaged)
                QVERIFY(!reader.TryPassword("secret"));
        }
    }

    // The counts in clear tell exactly what the read of the records under
    // the right password would: counts changed at random, a file told
    // damaged before its password is one whose records do not read, and
    // no other.
    void clearCountsTellWhatTheRecordsRead()
    {
        // The marker field read alone, as before the counts were looked at.
        class MarkerAlone : public ClassListFile::Reader {
        public:
            using ClassListFile::Reader::Reader;
            using ClassListFile::Reader::ReadMarkerField;
        };
        LibraryFixture fx;
        fx.program.SetPassWord("secret");
        const QList<TRecord> pupils = {TRecord::Make("abc", "", "abc"), TRecord::Make("Dupont", "Léa", "x7")};
        const QByteArray written = ClassListFile::Write(pupils, true);
        // Where the counts lie: the pupils' after the marker field, then each field's.
        QList<qsizetype> counts = {56};
        for (qsizetype at = 60; at < written.size(); at += 4 + qFromBigEndian<qint32>(written.constData() + at))
            counts << at;
        QCOMPARE(counts.size(), 7);
        QRandomGenerator random(2);
        int damaged = 0;
        const int draws = 3000;
        for (int i = 0; i < draws; ++i) {
            QByteArray bytes = written;
            qToBigEndian(qint32(random.bounded(-2, 48)), bytes.data() + counts[random.bounded(counts.size())]);
            bytes.chop(random.bounded(8) == 0 ? random.bounded(1, 9) : 0);
            MarkerAlone alone(bytes);
            QCOMPARE(alone.ReadHeader(), ClassListFile::Reader::Ok);
            QCOMPARE(alone.ReadMarkerField(), ClassListFile::Reader::Ok);
            QVERIFY(alone.TryPassword("secret"));
            QList<TRecord> records;
            const ClassListFile::Reader::Status read = alone.ReadRecords(records);
            ClassListFile::Reader reader(bytes);
            QCOMPARE(reader.ReadHeader(), ClassListFile::Reader::Ok);
            QCOMPARE(reader.ReadMarker(), read);
            damaged += read == ClassListFile::Reader::Damaged ? 1 : 0;
        }
        // Both were drawn, many times.
        QVERIFY(damaged >= 100 && damaged <= draws - 100);
    }

    void wrongPasswordKeepsTheHeldKey()
    {
        LibraryFixture fx;
        fx.program.SetPassWord("secret");
        QList<TRecord> none;
        ClassListFile::Reader reader(ClassListFile::Write(none, true));
        reader.ReadHeader();
        reader.ReadMarker();
        fx.program.SetPassWord("mine");
        QVERIFY(!reader.TryPassword("wrong"));
        QList<TRecord> one = {TRecord::Make("abc", "", "abc")};
        fx.program.SetPassWord("secret");
        const QByteArray underSecret = ClassListFile::Write(one, true);
        fx.program.SetPassWord("mine");
        const QByteArray underMine = ClassListFile::Write(one, true);
        QVERIFY(!reader.TryPassword("other"));
        QCOMPARE(ClassListFile::Write(one, true), underMine);
        QVERIFY(reader.TryPassword("secret"));
        QCOMPARE(ClassListFile::Write(one, true), underSecret);
    }

    // The marker field proves the password by its text, whatever its padding
    // bytes: a file whose marker bytes differ from this writer's is opened as
    // well, and a wrong key is refused either way.
    void markerProvedByItsText_data()
    {
        QTest::addColumn<QByteArray>("padding");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("right");
        QTest::newRow("written padding") << QByteArray("@@@") << "secret" << true;
        QTest::newRow("other padding") << QByteArray("xyz") << "secret" << true;
        QTest::newRow("a block more") << QByteArray("@@@12345678") << "secret" << true;
        QTest::newRow("wrong key") << QByteArray("@@@") << "other" << false;
        QTest::newRow("wrong key, other padding") << QByteArray("xyz") << "other" << false;
    }
    void markerProvedByItsText()
    {
        QFETCH(QByteArray, padding);
        QFETCH(QString, password);
        QFETCH(bool, right);
        LibraryFixture fx;
        fx.program.SetPassWord("secret");
        QList<TRecord> one = {TRecord::Make("abc", "", "abc")};
        const QByteArray written = ClassListFile::Write(one, true);
        Blowfish bf;
        bf.SetKey("secret");
        const QByteArray marker = bf.EncryptBlocks("0000000027" + CryptModule::ShownMarker() + padding);
        QByteArray bytes = written.left(12);
        BinaryStream out(&bytes);
        out.WriteInt32(qint32(marker.size()));
        out.Write(marker);
        bytes += written.mid(56);
        for (const QString& held : {QString("secret"), QString("unrelated")}) {
            fx.program.SetPassWord(held);
            ClassListFile::Reader reader(bytes);
            QCOMPARE(reader.ReadHeader(), ClassListFile::Reader::Ok);
            QCOMPARE(reader.ReadMarker(), ClassListFile::Reader::Ok);
            QCOMPARE(reader.TryPassword(password), right);
            QList<TRecord> records;
            if (right) {
                QCOMPARE(reader.ReadRecords(records), ClassListFile::Reader::Ok);
                QCOMPARE(records.first().Password(), QString("abc"));
            }
        }
    }

    // A marker field without bytes (a count of zero, or one that cannot be
    // right) is damage; one stray byte is a marker that proves no password.
    void markerWithoutBytes_data()
    {
        QTest::addColumn<QByteArray>("marker");
        QTest::addColumn<int>("status");
        QTest::newRow("zero count") << Hex("00000000") << int(ClassListFile::Reader::Damaged);
        QTest::newRow("negative count") << Hex("FFFFFFF0") << int(ClassListFile::Reader::Damaged);
        QTest::newRow("past the end") << Hex("00000028 E5FFE98CA21E90A9") << int(ClassListFile::Reader::Damaged);
        QTest::newRow("count cut short") << Hex("0000") << int(ClassListFile::Reader::Damaged);
        QTest::newRow("one byte") << Hex("00000001 00") << int(ClassListFile::Reader::Ok);
    }
    void markerWithoutBytes()
    {
        QFETCH(QByteArray, marker);
        QFETCH(int, status);
        LibraryFixture fx;
        fx.program.SetPassWord("secret");
        const bool whole = status == ClassListFile::Reader::Ok;
        ClassListFile::Reader reader(Hex(kHeaderPrivate) + marker + (whole ? Hex("00000000") : QByteArray()));
        QCOMPARE(reader.ReadHeader(), ClassListFile::Reader::Ok);
        QCOMPARE(int(reader.ReadMarker()), status);
        if (whole)
            QVERIFY(!reader.TryPassword("secret"));
    }

    // Ciphers already keyed with the password tried are used as they are:
    // the same objects, right or wrong.
    void heldKeyTriedInPlace_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("right");
        QTest::newRow("the held key opens it") << "secret" << true;
        QTest::newRow("the held key does not") << "another" << false;
    }
    void heldKeyTriedInPlace()
    {
        QFETCH(QString, file);
        QFETCH(bool, right);
        LibraryFixture fx;
        fx.program.SetPassWord(file);
        QList<TRecord> none;
        ClassListFile::Reader reader(ClassListFile::Write(none, true));
        reader.ReadHeader();
        reader.ReadMarker();
        fx.program.SetPassWord("secret");
        const Blowfish* const held = CryptModule::state().EncryptBlowfish.get();
        QVERIFY(CryptModule::HoldsKey("secret"));
        QVERIFY(!CryptModule::HoldsKey("Secret"));
        QCOMPARE(reader.TryPassword("secret"), right);
        QCOMPARE(CryptModule::state().EncryptBlowfish.get(), held);
        QVERIFY(CryptModule::HoldsKey("secret"));
    }

    // Bytes read in place: a count past the end is a read error, never a read past it.
    void shortReadsInPlace()
    {
        BinaryStream in(QByteArray::fromHex("00000001 0203"));
        QCOMPARE(in.ReadInt32(), 1);
        QCOMPARE(in.BytesLeft(), 2);
        QCOMPARE(in.Read(3), QByteArray::fromHex("0203"));
        QVERIFY(in.ReadError());
        QCOMPARE(in.BytesLeft(), 0);
        QCOMPARE(in.ReadInt32(), 0);
    }
};

QTEST_MAIN(TestClassListFile)
#include "tst_classlistfile.moc"
