// The new-list dialog, New List and the edit of the open list's name and
// properties.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/ListDocument.h"
#include "classlist/ListProperties.h"
#include "classlist/NewListDlg.h"
#include "classlist/tests/ClassListFixture.h"
#include "core/CryptModule.h"
#include "core/SabirBasic.h"
#include "testsupport/PswAnswers.h"
#include "testsupport/TestSupport.h"
#include "testsupport/WholeTexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace classlist;

namespace {

// Each helper goes through the single Instance(), and snapshots checks that the modal dialog shown
// is this same object, so widgets a test fills are the ones the code under test reads.
NewListDlg& dlg() { return NewListDlg::Instance(); }

// Finds a line edit by its object name, as the _data rows give it ("EFSchool"); a name with no
// such child yields null, and the setText that follows would crash.
QLineEdit* field(const QString& name) { return dlg().findChild<QLineEdit*>(name); }

// The five list properties, in the dialog's order of checks.
QStringList properties()
{
    const AListModule::State& s = AListModule::state();
    // Same order as the edits in fill and as kProps, so comparing properties() with kProps checks
    // that each field reached its own property.
    return {s.School, s.ClassRoom, s.Year, s.Grade, s.ProgrammeName};
}

// Fills the dialog as a user would.
void fill(const QString& name, const QStringList& props, bool crypted)
{
    dlg().EFListName->setText(name);
    // Indexed in step with props, so props must hold at least five entries or props[i] runs past
    // its end.
    const QList<QLineEdit*> fields{dlg().EFSchool, dlg().EFClassRoom, dlg().EFYear, dlg().EFGrade, dlg().EFProgramme};
    for (int i = 0; i < fields.size(); ++i)
        fields[i]->setText(props[i]);
    dlg().CBCrypted->setChecked(crypted);
}

// Fills the dialog and presses OK.
ModalDialogs::Script::Action confirm(const QString& name, const QStringList& props, bool crypted)
{
    // Captures by value, as the action runs later, when the fixture's script meets the modal
    // dialog, after the caller's arguments are gone.
    return [=](QDialog&) {
        fill(name, props, crypted);
        // A click rather than accept(), so OK's own checks run as for a user.
        dlg().PBOk->click();
    };
}

// Accents, spaces and parentheses but no empty value, ".", ".." or "/", so every field passes OK's
// checks and a test can spoil just one.
const QStringList kProps{"École Jaurès", "CM1 b", "(2030-2031)", "CM1", "Quimbalestradon"};

} // namespace

class TestListProperties : public QObject {
    Q_OBJECT
private slots:
    // A row names a field, the value typed there and the box text OK must show; the list name is
    // checked for emptiness and "/", the five properties also for ".", "..", "../x" and a NUL.
    void okRefusesAnEmptyOrInvalidField_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // One message for every empty field, so only the row's name tells which field was emptied.
        const QString empty = "All fields should be filled.";
        for (const char* name : {"EFListName", "EFSchool", "EFClassRoom", "EFYear", "EFGrade", "EFProgramme"})
            QTest::addRow("%s empty", name) << name << "" << empty;
        // The list name becomes its file's name: "/" would put the file in another folder.
        QTest::addRow("EFListName mixed class") << "EFListName"
                                                << "CE2/CM1 Jaune"
                                                << "Invalid name: CE2/CM1 Jaune";
        // No dot, dot-dot or NUL rows for EFListName: only the five properties get them here.
        for (const char* name : {"EFSchool", "EFClassRoom", "EFYear", "EFGrade", "EFProgramme"}) {
            QTest::addRow("%s dot", name) << name << "."
                                          << "Invalid name: .";
            QTest::addRow("%s dot dot", name) << name << ".."
                                              << "Invalid name: ..";
            QTest::addRow("%s slash", name) << name << "../x"
                                            << "Invalid name: ../x";
            // Built with QChar so the string keeps three characters; a literal "a\0b" would end at
            // the NUL.
            const QString nul = QString("a") + QChar(u'\0') + "b";
            QTest::addRow("%s nul", name) << name << nul << "Invalid name: " + nul;
        }
    }
    // Fills every field validly, spoils one, presses OK, then cancels: CreateANewList must fail
    // with one untitled box and nothing changed.
    void okRefusesAnEmptyOrInvalidField()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, message);
        ClassListFixture fx;
        const QStringList before = properties();
        bool stayedOpen = false;
        fx.dialogs.actions << [&](QDialog& d) {
            fill("CM1 b", kProps, false);
            field(name)->setText(value);
            // Shown first, so that isVisible() after the click tells whether OK hid the dialog.
            d.show();
            dlg().PBOk->click();
            // Read before Cancel, the only moment the refused OK's effect can be seen; the text
            // check proves OK neither cleared nor altered the bad value.
            stayedOpen = d.isVisible() && !dlg().IsOk && field(name)->text() == value;
            // Cancel ends the modal run so CreateANewList can return.
            dlg().PBCancel->click();
        };
        QVERIFY(!AListModule::CreateANewList());
        QVERIFY(stayedOpen);
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text, message);
        QCOMPARE(fx.boxes.shown[0].flags, 0);
        QCOMPARE(fx.boxes.shown[0].title, QString());
        QCOMPARE(properties(), before);
        // Zero, against one after a confirmed New List in newListCopiesTheConfirmedValues.
        QCOMPARE(fx.updates, 0);
    }

    // A colon, spaces and a single blank count as filled and valid: nothing is trimmed, and " "
    // passes the empty check.
    void listNameAndBlanksAreAcceptedAsTyped()
    {
        ClassListFixture fx;
        fx.dialogs.actions << confirm("a b: c", {" ", "x y", "2025", "CM1 ", "Prog"}, false);
        QVERIFY(AListModule::CreateANewList());
        QVERIFY(fx.boxes.shown.isEmpty());
        // The name becomes CurrentFileName exactly as typed, colon and spaces included.
        QCOMPARE(ListDocument::state().CurrentFileName, QString("a b: c"));
        QCOMPARE(properties(), (QStringList{" ", "x y", "2025", "CM1 ", "Prog"}));
    }

    void newListCopiesTheConfirmedValues()
    {
        ClassListFixture fx;
        ListDocument::State& doc = ListDocument::state();
        // A path set beforehand, so the test can see New List clear it.
        doc.CurrentFileAbsolutePath = "/somewhere/old.orv";
        // Cryptage on before the dialog opens, so the shown tick comes from this state and the
        // unticked confirm must turn it off.
        AListModule::state().CryptageActif = true;
        QStringList shownFields;
        fx.dialogs.actions << [&](QDialog& d) {
            // Recorded before confirm overwrites the fields, to see what the dialog proposes.
            shownFields << d.windowTitle() << dlg().EFListName->text() << dlg().EFSchool->text()
                        << dlg().EFClassRoom->text() << dlg().EFYear->text() << dlg().EFGrade->text()
                        << dlg().EFProgramme->text() << (dlg().CBCrypted->isChecked() ? "ticked" : "unticked");
            confirm("CM1 b 2030", kProps, false)(d);
        };
        const QStringList start = properties();
        QVERIFY(AListModule::CreateANewList());
        // The dialog proposes the open list's properties and tick, but never its name: the name
        // field starts empty.
        QCOMPARE(shownFields, QStringList({"New list creation", ""}) + start + QStringList{"ticked"});
        QCOMPARE(properties(), kProps);
        // A new list has no file yet: the path is cleared while CurrentFileName and STListName
        // take the typed name.
        QCOMPARE(doc.CurrentFileAbsolutePath, QString());
        QCOMPARE(doc.CurrentFileName, QString("CM1 b 2030"));
        QCOMPARE(doc.STListName, QString("CM1 b 2030"));
        QVERIFY(doc.Listbox1Visible);
        QVERIFY(!AListModule::state().CryptageActif);
        // A list just created counts as unchanged until edited.
        QVERIFY(!App::state().SomeThingHasChanged);
        QCOMPARE(fx.dialogs.shown, QStringList{"NewListDlg"});
        QCOMPARE(fx.updates, 1);
    }

    void privateNewListAsksItsPassword_data()
    {
        QTest::addColumn<bool>("defined");
        // With no action queued, the password dialog is left unanswered, which this row calls
        // cancelled.
        QTest::newRow("password defined") << true;
        QTest::newRow("password question cancelled") << false;
    }
    void privateNewListAsksItsPassword()
    {
        QFETCH(bool, defined);
        ClassListFixture fx;
        fx.dialogs.actions << confirm("CM1", kProps, true);
        if (defined)
            fx.dialogs.actions << PswAnswers::Define("tulipe");
        // Creation succeeds either way; only CryptageActif differs, so a cancelled password
        // question leaves the new list public.
        QVERIFY(AListModule::CreateANewList());
        QCOMPARE(fx.dialogs.shown, (QStringList{"NewListDlg", "PswDlg"}));
        QCOMPARE(AListModule::state().CryptageActif, defined);
        QCOMPARE(fx.updates, 1);
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<int>("how");
        // how 0 clicks Cancel, 1 closes the window, 2 queues no action at all.
        QTest::newRow("Cancel") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("dialog left at once") << 2;
    }
    void cancelChangesNothing()
    {
        QFETCH(int, how);
        ClassListFixture fx;
        ListDocument::State& doc = ListDocument::state();
        doc.CurrentFileAbsolutePath = "/lists/cm1.orv";
        doc.CurrentFileName = doc.STListName = "cm1";
        const QStringList before = properties();
        // Run 0 goes through CreateANewList, run 1 through RenameList, both held to the same
        // expectations.
        for (int run = 0; run < 2; ++run) {
            if (how < 2)
                fx.dialogs.actions << [how](QDialog& d) {
                    fill("Other", {"a", "b", "c", "d", "e"}, false);
                    // IsOk forced true before leaving, so the check below proves the exit itself
                    // clears it.
                    dlg().IsOk = true;
                    d.show();
                    if (how == 0)
                        dlg().PBCancel->click();
                    else
                        d.close();
                };
            if (run == 0)
                QVERIFY(!AListModule::CreateANewList());
            else
                ListDocument::RenameList();
            // IsOk false after every exit, whichever entry point opened the dialog.
            QVERIFY(!dlg().IsOk);
        }
        QCOMPARE(properties(), before);
        // Neither the path nor the shown name moves, so a cancelled rename keeps the list's file.
        QCOMPARE(doc.CurrentFileAbsolutePath, QString("/lists/cm1.orv"));
        QCOMPARE(doc.STListName, QString("cm1"));
        QVERIFY(!App::state().SomeThingHasChanged);
        QCOMPARE(fx.updates, 0);
    }

    // Drives the keys on the dialog itself, without a script: Escape with an empty name must do
    // nothing, Return with a name acts as OK.
    void escapeDoesNothingAndReturnIsOk()
    {
        ClassListFixture fx;
        fill("", kProps, false);
        dlg().IsOk = false;
        dlg().show();
        QTest::keyClick(dlg().EFListName, Qt::Key_Escape);
        // Still shown, unlike QDialog's usual reject on Escape.
        QVERIFY(dlg().isVisible());
        dlg().EFListName->setText("CM1");
        // Return reaches OK because PBOk is the default button, as layoutAndResize checks.
        QTest::keyClick(dlg().EFListName, Qt::Key_Return);
        QVERIFY(!dlg().isVisible());
        QVERIFY(dlg().IsOk);
    }

    // wasPrivate is CryptageActif before, ticked the box as confirmed, answers the passwords
    // queued, asked whether PswDlg appeared, isPrivate the result.
    void renameMarksTheListChanged_data()
    {
        QTest::addColumn<bool>("wasPrivate");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("isPrivate");
        // A list already private keeps its password without a question; only a public list ticked
        // asks for one.
        QTest::newRow("private, box left ticked") << true << true << QStringList{} << false << true;
        QTest::newRow("private, box unticked") << true << false << QStringList{} << false << false;
        QTest::newRow("public, box left ticked, password defined")
            << false << true << QStringList{"rose"} << true << true;
        QTest::newRow("public, box left ticked, question cancelled") << false << true << QStringList{} << true << false;
        QTest::newRow("public, box unticked") << false << false << QStringList{} << false << false;
    }
    void renameMarksTheListChanged()
    {
        QFETCH(bool, wasPrivate);
        QFETCH(bool, ticked);
        QFETCH(QStringList, answers);
        QFETCH(bool, asked);
        QFETCH(bool, isPrivate);
        ClassListFixture fx;
        ListDocument::State& doc = ListDocument::state();
        doc.CurrentFileAbsolutePath = "/lists/cm1.orv";
        doc.CurrentFileName = doc.STListName = "cm1";
        AListModule::state().CryptageActif = wasPrivate;
        QString title, shownName;
        bool shownTicked = false;
        fx.dialogs.actions << [&](QDialog& d) {
            title = d.windowTitle();
            shownName = dlg().EFListName->text();
            shownTicked = dlg().CBCrypted->isChecked();
            confirm("CM1 renamed", kProps, ticked)(d);
        };
        for (const QString& password : answers)
            fx.dialogs.actions << PswAnswers::Define(password);
        ListDocument::RenameList();
        QCOMPARE(title, QString("Rename List"));
        QCOMPARE(shownName, QString("cm1"));
        // Ticked in every row, public lists included: rename proposes the box ticked whatever
        // CryptageActif held.
        QVERIFY(shownTicked);
        QCOMPARE(fx.dialogs.shown.contains("PswDlg"), asked);
        QCOMPARE(AListModule::state().CryptageActif, isPrivate);
        QVERIFY(App::state().SomeThingHasChanged);
        // Rename clears the path and marks the list changed, so the next save must choose a file
        // anew.
        QCOMPARE(doc.CurrentFileAbsolutePath, QString());
        QCOMPARE(doc.STListName, QString("CM1 renamed"));
        // CurrentFileName keeps the old name while STListName shows the new one.
        QCOMPARE(doc.CurrentFileName, QString("cm1"));
        QCOMPARE(properties(), kProps);
        QCOMPARE(fx.updates, 1);
    }

    void layoutAndResize()
    {
        ClassListFixture fx;
        QCOMPARE(dlg().size(), QSize(590, 223));
        QCOMPARE(dlg().STListName->geometry(), QRect(20, 72, 160, 20));
        QCOMPARE(dlg().EFListName->geometry(), QRect(186, 71, 384, 22));
        QCOMPARE(dlg().PBOk->geometry(), QRect(100, 183, 100, 20));
        QCOMPARE(dlg().PBCancel->geometry(), QRect(410, 183, 100, 20));
        QCOMPARE(dlg().CBCrypted->geometry(), QRect(223, 157, 163, 20));
        // Widened to the left, its right edge kept, so that the German caption fits.
        QCOMPARE(dlg().STUsedByPrg->geometry(), QRect(327, 99, 230, 20));
        QCOMPARE(dlg().EFProgramme->geometry(), QRect(345, 123, 225, 22));
        QCOMPARE(dlg().STYear->geometry(), QRect(35, 98, 121, 20));
        QCOMPARE(dlg().EFYear->geometry(), QRect(20, 122, 150, 22));
        QCOMPARE(dlg().STGrade->geometry(), QRect(223, 99, 100, 20));
        QCOMPARE(dlg().EFGrade->geometry(), QRect(212, 122, 124, 22));
        QCOMPARE(dlg().EFSchool->geometry(), QRect(20, 37, 250, 22));
        QCOMPARE(dlg().STSchool->geometry(), QRect(79, 13, 121, 20));
        QCOMPARE(dlg().EFClassRoom->geometry(), QRect(420, 37, 150, 22));
        QCOMPARE(dlg().STClassRoom->geometry(), QRect(435, 13, 121, 20));
        QVERIFY(dlg().PBOk->isDefault());
        // autoDefault off on every button, so Return goes to PBOk whichever button has focus.
        for (QPushButton* b : dlg().findChildren<QPushButton*>()) {
            QVERIFY(!b->autoDefault());
            QCOMPARE(b->height(), SabirBasic::state().PBHeight);
        }
        // Walks the focus chain from EFListName back round to it, keeping widgets that take Tab
        // focus and skipping the dialog, which gives the Tab order.
        QList<QWidget*> order{dlg().EFListName};
        for (QWidget* w = order[0]->nextInFocusChain(); w != order[0]; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w != &dlg())
                order << w;
        QCOMPARE(order,
                 (QList<QWidget*>{dlg().EFListName, dlg().PBOk, dlg().PBCancel, dlg().CBCrypted, dlg().EFProgramme,
                                  dlg().EFYear, dlg().EFGrade, dlg().EFSchool, dlg().EFClassRoom}));

        dlg().show();
        // Growing by 100 by 40: EFListName widens 384 to 484, both buttons drop from y 183 to 223,
        // Cancel moves from x 410 to 510, and OK and EFClassRoom stay put.
        dlg().resize(690, 263);
        QCOMPARE(dlg().EFListName->geometry(), QRect(186, 71, 484, 22));
        QCOMPARE(dlg().PBOk->geometry(), QRect(100, 223, 100, 20));
        QCOMPARE(dlg().PBCancel->geometry(), QRect(510, 223, 100, 20));
        QCOMPARE(dlg().EFClassRoom->geometry(), QRect(420, 37, 150, 22));
        // Restored and hidden, as later tests reuse the same instance.
        dlg().resize(590, 223);
        dlg().hide();
    }

    // New List as it shows in each language: the texts, each read whole, the
    // list's properties proposed, the list private, and the name typed.
    void snapshots_data()
    {
        // langage is the fixture's language index: 0 English, 1 French, 2 German.
        QTest::addColumn<int>("langage");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("en") << 0
                            << QStringList{
                                   "New list creation",   "New List Name:", "School", "Class room", "Year", "Grade",
                                   "Used by application", "Crypted list",   "Ok",     "Cancel"};
        QTest::newRow("fr")
            << 1
            << QStringList{
                   "Création d'une nouvelle liste", "Nom de la nouvelle liste", "École", "Classe", "Année", "Niveau",
                   "Utilisée par le programme",     "Liste chiffrée",           "Ok",    "Annuler"};
        QTest::newRow("de") << 2
                            << QStringList{"Neue Liste",
                                           "Name der neuen Liste",
                                           "Schule",
                                           "Klasse",
                                           "Jahr",
                                           "Level",
                                           "Wird im Rahmen des Programms",
                                           "Liste verschlüsselt",
                                           "Ok",
                                           "Abbrechen"};
    }
    void snapshots()
    {
        QFETCH(int, langage);
        QFETCH(QStringList, texts);
        ClassListFixture fx(langage);
        bool shown = false;
        fx.dialogs.actions << [&](QDialog& d) {
            shown = true;
            // A failing check inside the action returns only from the lambda, but Qt still records
            // the failure for this test.
            QCOMPARE(&d, &dlg());
            QCOMPARE(QStringList({d.windowTitle(), dlg().STListName->text(), dlg().STSchool->text(),
                                  dlg().STClassRoom->text(), dlg().STYear->text(), dlg().STGrade->text(),
                                  dlg().STUsedByPrg->text(), dlg().CBCrypted->text(), dlg().PBOk->text(),
                                  dlg().PBCancel->text()}),
                     texts);
            // ShowsWholeText for each caption; the message names the text that does not fit.
            for (QWidget* control :
                 QList<QWidget*>{dlg().STListName, dlg().STSchool, dlg().STClassRoom, dlg().STYear, dlg().STGrade,
                                 dlg().STUsedByPrg, dlg().CBCrypted, dlg().PBOk, dlg().PBCancel})
                QVERIFY2(ShowsWholeText(control), qPrintable(control->property("text").toString()));
            QVERIFY(dlg().EFListName->text().isEmpty());
            QCOMPARE(QStringList({dlg().EFSchool->text(), dlg().EFClassRoom->text(), dlg().EFYear->text(),
                                  dlg().EFGrade->text(), dlg().EFProgramme->text()}),
                     properties());
            // Ticked by default, as the title comment says: New List proposes a private list.
            QVERIFY(dlg().CBCrypted->isChecked());
            QVERIFY(dlg().PBOk->isEnabled() && dlg().PBOk->isDefault());
            QVERIFY(dlg().PBCancel->isEnabled());
            // A name typed before the picture, so the snapshot shows a filled dialog.
            dlg().EFListName->setText("CM1 b");
            // Named by the row's tag, such as NewListDlg-fr.
            Snapshot(&d, QStringLiteral("NewListDlg-") + QTest::currentDataTag());
        };
        // Left as the picture shows it, the dialog counts as cancelled.
        QVERIFY(!AListModule::CreateANewList());
        // Proves the action ran, since otherwise none of its checks would have.
        QVERIFY(shown);
    }
};

QTEST_MAIN(TestListProperties)
#include "tst_listproperties.moc"
