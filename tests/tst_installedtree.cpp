// The suite installed by `cmake --install` into a temporary prefix: programs
// in bin/, each program's help documents and update settings in
// share/koravendel/<program>/, where the installed program finds them; the
// desktop entries valid; the type of class list files known by its name and
// by its header, opened with Orvantelline.
#include "core/FileNames.h"
#include "core/FileNames.h"
#include "core/Folders.h"
#include "core/HelpFiles.h"
#include "services/SUFramework.h"
#include "services/SUUpdater.h"
#include "testsupport/LibraryFixture.h"
#include "testsupport/TestLists.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList kPrograms{"Orvantelline", "Pendraquolix", "Quimbalestradon"};

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

struct Run {
    int exitCode;
    QString output;
};

Run Execute(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(60000) || !process.waitForFinished(300000))
        return {-1, process.errorString()};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll()).trimmed()};
}

} // namespace

class TestInstalledTree : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_prefix;
    QString Installed(const QString& path) const { return m_prefix.filePath(path); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DESTDIR");
        const Run install = Execute(SUITE_CMAKE, {"--install", SUITE_BUILD_DIR, "--prefix", m_prefix.path()}, env);
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    }

    // Programs in bin/, the programs' own files in share/koravendel/, the
    // desktop's in share/: nothing at the prefix's root or beside the programs.
    void filesWhereTheyBelong()
    {
        QCOMPARE(Entries(m_prefix.path()), QStringList({"bin", "share"}));
        QCOMPARE(Entries(Installed("bin")), kPrograms);
        for (const QString& program : kPrograms)
            QVERIFY(QFileInfo(Installed("bin/" + program)).isExecutable());
        QCOMPARE(Entries(Installed("share/koravendel")), kPrograms);
        QCOMPARE(
            Entries(Installed("share/applications")),
            QStringList({"mimeinfo.cache", "orvantelline.desktop", "pendraquolix.desktop", "quimbalestradon.desktop"}));
        QCOMPARE(Entries(Installed("share/mime/packages")),
                 QStringList({"orvantelline-classlist.xml", "quimbalestradon-results.xml"}));
        QCOMPARE(Entries(Installed("share/icons/hicolor/scalable/apps")),
                 QStringList({"orvantelline.svg", "pendraquolix.svg", "quimbalestradon.svg"}));
    }

    void programFindsItsFiles_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("documents");
        const QStringList teacher{"MacHelpLehrerBuch.pdf", "MacHelpLivreDuMaitre.pdf", "MacHelpTeacherBook.pdf"};
        QTest::newRow("Orvantelline") << "Orvantelline" << teacher;
        QTest::newRow("Pendraquolix") << "Pendraquolix" << teacher;
        QTest::newRow("Quimbalestradon") << "Quimbalestradon"
                                         << QStringList({"MacHelpGebrauchanweisung.pdf", "MacHelpModeDemploi.pdf",
                                                         "MacHelpUserManual.pdf"});
    }
    // The installed program finds, from its executable, its help documents
    // (PDF) and its update settings, which give its own https feed.
    void programFindsItsFiles()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, documents);
        LibraryFixture fx;
        const QByteArray product = program.toUtf8();
        fx.program.variant.productName = product.constData();
        const QString executable = Installed("bin/" + program);
        const QString data = Installed("share/koravendel/" + program);
        QCOMPARE(Folders::ProgramData(executable, program), data);
        QCOMPARE(Entries(data), QStringList({"Sparkle.framework", "help"}));
        QCOMPARE(Entries(data + "/help"), documents);
        for (const QString& document : documents) {
            const QString path = HelpFiles::DocumentPath(executable, document);
            QCOMPARE(path, data + "/help/" + document);
            QVERIFY(ReadFile(path).startsWith("%PDF-"));
        }
        QCOMPARE(SUFramework::SettingsFile(executable), data + "/Sparkle.framework");
        QVERIFY(SUUpdater::LoadFramework(SUFramework::SettingsFile(executable)));
        QCOMPARE(SUFramework::state().feeds.keys(), QStringList{program});
        QVERIFY(SUFramework::IsHttps(QUrl(SUFramework::state().feeds.value(program))));
    }

    // The README tells what the update check meets as built by default (a
    // placeholder site, the build's default) and how a site of one's own is
    // set: the build option, and the settings file and line of each
    // installed program, whose feed lies where the README says.
    void readmeTellsTheUpdateSite()
    {
        const QString readme = QString::fromUtf8(ReadFile(SUITE_SOURCE_DIR "/README.md")).simplified();
        const QRegularExpression option("set\\(SUITE_UPDATE_SITE \"([^\"]+)\"");
        const QString site = option.match(QString::fromUtf8(ReadFile(SUITE_SOURCE_DIR "/CMakeLists.txt"))).captured(1);
        QVERIFY(!site.isEmpty());
        for (const QString& told :
             {"No update site is set by default: the build's site, " + site, QString("so Help > Check for update (and"),
              QString("-DSUITE_UPDATE_SITE="), QString("<site>/Contents/<program>/appcast.xml"),
              QString("`FeedURL` line of `share/koravendel/<program>/Sparkle.framework`")})
            QVERIFY2(readme.contains(told), qPrintable(told));
        for (const QString& program : kPrograms) {
            const QString settings = QString::fromUtf8(
                ReadFile(Installed("share/koravendel/" + program + "/Sparkle.framework")));
            const QRegularExpression feed("^FeedURL=(https://[^/]+)/Contents/" + program + "/appcast.xml$",
                                          QRegularExpression::MultilineOption);
            QVERIFY2(feed.match(settings).hasMatch(), qPrintable(settings));
        }
    }

    // The README names the files a write of a class list makes beside it as
    // the writer names them.
    void readmeNamesTheFilesBesideAList()
    {
        const QString readme = QString::fromUtf8(ReadFile(SUITE_SOURCE_DIR "/README.md")).simplified();
        const QRegularExpression temporary("^\\.NAME\\.~koravendel-write-[A-Za-z0-9]{8}$");
        QVERIFY(temporary.match(QString::fromLatin1(FileNames::TemporaryName("NAME"))).hasMatch());
        QVERIFY(readme.contains("(\".NAME.~koravendel-write-\" and eight letters or digits)"));
        QCOMPARE(FileNames::LockName("NAME"), QByteArray(".NAME.~koravendel-lock"));
        QVERIFY(readme.contains("(\".NAME.~koravendel-lock\","));
    }

    // Every desktop entry passes desktop-file-validate without a word.
    void desktopEntriesValid()
    {
        for (const QString& entry : Entries(Installed("share/applications"))) {
            if (!entry.endsWith(".desktop"))
                continue;
            const Run validate = Execute("desktop-file-validate", {Installed("share/applications/" + entry)});
            QVERIFY2(validate.exitCode == 0 && validate.output.isEmpty(), qPrintable(entry + ": " + validate.output));
        }
    }

    void classListType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("type");
        const QString list = "application/x-koravendel-classlist";
        QTest::newRow("private list") << "6B.orv"
                                      << "secret" << Hex("00000001 000000C8 12B9B0A1") << list;
        QTest::newRow("public list") << "6A.orv"
                                     << "" << Hex("00000000 000000C8 12B9B0A1") << list;
        QTest::newRow("private list, no extension") << "6B"
                                                    << "secret" << Hex("00000001 000000C8 12B9B0A1") << list;
        QTest::newRow("public list, another extension") << "6A.dat"
                                                        << "" << Hex("00000000 000000C8 12B9B0A1") << list;
        // Written by the exercise program, and by an older platform.
        QTest::newRow("cipher 100") << "6C"
                                    << "" << Hex("00000000 00000064 12B9B0A1") << list;
        QTest::newRow("older platform") << "6D"
                                        << "secret" << Hex("00000001 000000C8 1033C4D6") << list;
        const QString other = "application/octet-stream";
        QTest::newRow("another flag") << "6E.dat"
                                      << "" << Hex("00000002 000000C8 12B9B0A1") << other;
        QTest::newRow("another platform") << "6F.dat"
                                          << "" << Hex("00000000 000000C8 00000000") << other;
        // A results file has the header of a list the exercise program wrote:
        // its name tells it, and no program opens it by default.
        const QString results = "application/x-koravendel-results";
        QTest::newRow("results file") << "MaZo(08-05-09 14h32mn7s).sec"
                                      << "" << Hex("00000000 00000064 12B9B0A1") << results;
        QTest::newRow("private results file") << "MaZo(08-05-09 14h33mn7s).SEC"
                                              << "secret" << Hex("00000001 00000064 12B9B0A1") << results;
    }
    // On a bare window manager (no desktop named), xdg-mime reads the
    // installed types: a class list by its name, and by its header alone,
    // and Orvantelline opens it; a results file by its name.
    void classListType()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QByteArray, header);
        QFETCH(QString, type);
        LibraryFixture fx;
        QTemporaryDir files;
        const QString path = MakeList(files.filePath(name), {{"Martin", "Léa"}, {"Petit", "Hugo"}}, password);
        QByteArray bytes = ReadFile(path);
        // The library's writer gives the header of the first rows; the others
        // are the written list with another header.
        const QByteArray row = QTest::currentDataTag();
        if (row == "private list" || row == "public list")
            QCOMPARE(bytes.left(12), header);
        bytes.replace(0, 12, header);
        WriteFile(path, bytes);

        QProcessEnvironment env;
        env.insert("PATH", qEnvironmentVariable("PATH"));
        env.insert("HOME", files.path());
        env.insert("XDG_DATA_HOME", files.filePath("data"));
        env.insert("XDG_CONFIG_HOME", files.filePath("config"));
        env.insert("XDG_DATA_DIRS", Installed("share") + ":/usr/share");
        const Run query = Execute("xdg-mime", {"query", "filetype", path}, env);
        QCOMPARE(query.exitCode, 0);
        QCOMPARE(query.output, type);
        if (type.startsWith("application/x-koravendel")) {
            const Run opener = Execute("xdg-mime", {"query", "default", type}, env);
            QCOMPARE(opener.output, type.endsWith("-results") ? QString() : QString("orvantelline.desktop"));
        }
    }
};

QTEST_MAIN(TestInstalledTree)
#include "tst_installedtree.moc"
