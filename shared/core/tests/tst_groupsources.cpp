// Where a login's groups come from, read from the switch's and the group
// file's bytes as the C library reads them: the sources asked for a login's
// groups, and whether the listing gives each login exactly those groups, so
// that a pass may answer for getgrouplist.
#include "core/GroupSources.h"

#include <QTest>

// Registering std::optional<QByteArray> with Qt's meta-type system lets the group file be a test
// column, so a row can hold an empty optional for a group file that could not be read.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

class TestGroupSources : public QObject {
    Q_OBJECT
private slots:
    void sourcesOfALoginsGroups_data()
    {
        QTest::addColumn<QByteArray>("nsswitch");
        QTest::addColumn<std::optional<QByteArray>>("group");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("services");
        QTest::addColumn<QByteArray>("lookUp");
        QTest::addColumn<bool>("listingGivesLogins");
        const std::optional<QByteArray> plain = QByteArray("root:x:0:\nusers:x:100:u1,u2\n");
        const QStringList none;
        // Every row made here has the same two-line group file and no records or services, so only
        // the switch's text and the two expected answers vary.
        const auto row = [&](const char* name, const QByteArray& nsswitch, const QByteArray& lookUp, bool listing) {
            QTest::newRow(name) << nsswitch << plain << none << none << lookUp << listing;
        };
        // Only the group line counts for a login's groups; the passwd and shadow lines around it
        // change neither answer.
        row("Debian's own switch", "passwd:         files systemd\ngroup:          files systemd\nshadow: files\n",
            "files systemd", true);
        row("the local files alone", "group: files\n", "files", true);
        // A source past the local files and systemd makes the listing no longer answer for each
        // login's groups, though the look-up still names it.
        row("a directory beside them", "group: files ldap\n", "files ldap", false);
        // Without a group line, no source is asked and the listing answers for nothing.
        row("no group line", "passwd: files\n", "", false);
        // A database named again: the last line holds.
        row("two group lines, the last naming a directory", "group: files\ngroup: files sss\n", "files sss", false);
        row("two group lines, the last the local files alone", "group: files sss\ngroup: files\n", "files", true);
        // An empty last line still holds over the earlier one, so nothing is looked up.
        row("two group lines, the last empty", "group: files\ngroup:\n", "", false);
        // The last line has no line end, and the expected look-up is the earlier line's "files
        // ldap", so a line cut off by the file's end does not count.
        row("two group lines, the last cut short by the file's end", "group: files ldap\ngroup: files", "files ldap",
            false);
        // getgrouplist takes the initgroups line, the listing the group line.
        row("an initgroups line of the local files beside a directory's group line",
            "group: files ldap\ninitgroups: files\n", "files", false);
        // The look-up here is "files" alone while the group line adds systemd, and the listing
        // still answers for the logins.
        row("an initgroups line of the local files beside theirs", "initgroups: files\ngroup: files systemd\n", "files",
            true);
        row("an initgroups line naming a directory", "group: files\ninitgroups: files ldap\n", "files ldap", false);
        // An initgroups line with systemd but no local files gives false though the group line is
        // the local files alone.
        row("an initgroups line without the local files", "group: files\ninitgroups: systemd\n", "systemd", false);
        // The last of two initgroups lines holds, and a source the code does not know makes the
        // answer false.
        row("two initgroups lines, the last naming a source without a look-up of its own",
            "group: files compat\ninitgroups: files compat\ninitgroups: files onestream\n", "files onestream", false);
        // Actions change what a source's answer does.
        row("an action in brackets", "group: files [NOTFOUND=return] systemd\n", "files systemd", false);
        // An action written against its source with no blank is still split off from the source's
        // name.
        row("an action against its source", "group: files[SUCCESS=continue]\n", "files", false);
        row("an action in the initgroups line", "group: files\ninitgroups: files [SUCCESS=continue]\n", "files", false);
        // Everything from an unclosed bracket to the line's end is dropped.
        row("a bracket never closed", "group: files [NOTFOUND=return\n", "files", false);
        // "#" is no comment but where it makes a word no database's name.
        row("a line whose name starts with #", "group: files\n#group: files ldap\n", "files", true);
        // Inside the sources "#" is kept as a word of its own, and the ldap after it still counts.
        row("# after the sources", "group: files # ldap\n", "files # ldap", false);
        // Blanks and tabs before the name are skipped, and a blank ends the name without any
        // colon.
        row("a name ended by a blank, blanks before it", "  \tgroup files ldap\n", "files ldap", false);
        // Several colons after the name end it the same as one.
        row("a name ended by colons, none after them", "group::files\n", "files", true);
        // Names are compared exactly: "groups" and "Group" are other databases and leave the first
        // line alone.
        row("another database's name", "group: files\ngroups: files ldap\nGroup: ldap\n", "files", true);
        // The explicit length 19 keeps the NUL in the bytes; the line stops at it, so ldap after
        // it is never read.
        row("a null byte ending a line", QByteArray("group: files\0 ldap\n", 19), "files", true);

        // Each row below keeps this switch and varies the group file, records or services.
        const QByteArray filesAlone = "group: files systemd\n";
        // A commented-out group line with members in the group file makes the listing no answer.
        QTest::newRow("a line commented out of the group file")
            << filesAlone << std::optional<QByteArray>("root:x:0:\n#oldc:x:5000:pupil1,pupil2\nusers:x:100:\n") << none
            << none << QByteArray("files systemd") << false;
        // Blanks before "#" still make a comment, even on a last line with no line end.
        QTest::newRow("a line commented out past blanks")
            << filesAlone << std::optional<QByteArray>("users:x:100:\n \t#oldc:x:5000:pupil1") << none << none
            << QByteArray("files systemd") << false;
        // A "#" past the line's start is part of the record, not a comment, so the listing holds.
        QTest::newRow("a # within a line") << filesAlone << std::optional<QByteArray>("users:x:100:a#b\n") << none
                                           << none << QByteArray("files systemd") << true;
        // A group file that could not be read can't be shown to give the logins' groups.
        QTest::newRow("a group file that cannot be read")
            << filesAlone << std::optional<QByteArray>() << none << none << QByteArray("files systemd") << false;

        // systemd's records and services.
        QTest::newRow("a membership record") << filesAlone << plain << QStringList{"pupil17:outsider1.membership"}
                                             << none << QByteArray("files systemd") << false;
        // The last group line names systemd, so its membership record counts as it did in the row
        // above.
        QTest::newRow("a membership record, two group lines, the last naming systemd")
            << QByteArray("group: files\ngroup: files systemd\n") << plain
            << QStringList{"pupil17:outsider1.membership"} << none << QByteArray("files systemd") << false;
        // The same membership record means nothing when no group line names systemd.
        QTest::newRow("a membership record, systemd not named")
            << QByteArray("group: files\n") << plain << QStringList{"pupil17:outsider1.membership"} << none
            << QByteArray("files") << true;
        // Group records from systemd make the answer false, as a membership record does.
        QTest::newRow("a group record") << filesAlone << plain << QStringList{"class1.group", "6100.group"} << none
                                        << QByteArray("files systemd") << false;
        // User records alone leave the listing's answer true.
        QTest::newRow("a user record") << filesAlone << plain << QStringList{"pupil17.user", "10017.user"} << none
                                       << QByteArray("files systemd") << true;
        // These three services keep no records, so the answer stays true.
        QTest::newRow("systemd's own services")
            << filesAlone << plain << none
            << QStringList{"io.systemd.DynamicUser", "io.systemd.Multiplexer", "io.systemd.NameServiceSwitch"}
            << QByteArray("files systemd") << true;
        // Adding a service that keeps records makes the listing no answer for the logins.
        QTest::newRow("a service that keeps records")
            << filesAlone << plain << none << QStringList{"io.systemd.Multiplexer", "io.systemd.Home"}
            << QByteArray("files systemd") << false;
    }
    // GroupSources::Of takes the switch, group file, records and services together; the look-up is
    // compared as its sources joined by blanks.
    void sourcesOfALoginsGroups()
    {
        QFETCH(QByteArray, nsswitch);
        QFETCH(std::optional<QByteArray>, group);
        QFETCH(QStringList, records);
        QFETCH(QStringList, services);
        QFETCH(QByteArray, lookUp);
        QFETCH(bool, listingGivesLogins);
        const GroupSources::Sources sources = GroupSources::Of({nsswitch, group, records, services});
        QCOMPARE(sources.lookUp.join(' '), lookUp);
        QCOMPARE(sources.listingGivesLogins, listingGivesLogins);
    }
};

QTEST_MAIN(TestGroupSources)
#include "tst_groupsources.moc"
