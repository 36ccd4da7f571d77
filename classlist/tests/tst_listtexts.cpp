// The class-list texts routine: every receiver in the three languages, every
// text of the module, the forms and the menu bar set, an unknown language,
// and the OK and Cancel captions of the list dialogs.
#include "classlist/AListModule.h"
#include "classlist/FindReplaceDlg.h"
#include "classlist/MW.h"
#include "classlist/MenuItems.h"
#include "classlist/NewCSV.h"
#include "classlist/NewItemDlg.h"
#include "classlist/NewListDlg.h"
#include "classlist/PrefsDlg.h"
#include "classlist/RenameListDlg.h"
#include "classlist/SetListLangage.h"
#include "classlist/tests/ClassListFixture.h"
#include "core/CryptModule.h"
#include "core/SabirBasic.h"
#include "core/TextTable.h"
#include "testsupport/TestSupport.h"
#include "testsupport/TextChecks.h"
#include "widgets/PswDlg.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMap>
#include <QTest>

using namespace classlist;

namespace {

using State = AListModule::State;

const QStringList kMenuItems = {"MenuNewList",       "MenuAddItem",   "MenuOpenList",    "MenuSaveList",
                                "MenuSaveAsItem",    "MenuPrintItem", "MenuSearchNext",  "MenuSearchAndReplace",
                                "MenuReplaceAll",    "EditSelectAll", "MenuDeselectAll", "MenuChangePsw",
                                "MenuRenameListItem"};

// Every text the routine reaches, by receiver: the module's texts by their
// rows' keys, the menu captions and each list dialog's title, labels and
// button captions.
QMap<QString, QString> allTexts()
{
    QMap<QString, QString> texts;
    for (const TextRow<State>& row : AListModule::TextRows())
        texts[row.key] = AListModule::state().*row.field;
    for (const QString& item : kMenuItems)
        texts[item] = SabirBasic::state().MenuCaptions.value(item, "<none>");
    const QList<QDialog*> dialogs{&NewListDlg::Instance(), &NewItemDlg::Instance(), &FindReplaceDlg::Instance(),
                                  &NewCSV::Instance(), &RenameListDlg::Instance()};
    for (QDialog* dlg : dialogs) {
        texts[dlg->objectName() + ".title"] = dlg->windowTitle();
        for (QLabel* label : dlg->findChildren<QLabel*>())
            if (label->objectName() != "STSkipNLines")
                texts[dlg->objectName() + '.' + label->objectName()] = label->text();
        for (QAbstractButton* button : dlg->findChildren<QAbstractButton*>())
            if (!button->objectName().isEmpty())
                texts[dlg->objectName() + '.' + button->objectName()] = button->text();
    }
    return texts;
}

// Receivers that are empty in every language.
const QStringList kEmptyEverywhere = {"AListModule.StrPublic", "AListModule.StrPrivate"};

// Captions of the forms that the language routine leaves, each for its reason.
const QStringList kFormCaptionsLeft = {
    // The program's title, which start-up gives it.
    "MW.MW windowTitle",
    // NewListDlgTitle and RenameListDlgTitle, given as the dialog is shown.
    "NewListDlg.NewListDlg windowTitle",
    "RenameListDlg.RenameListDlg windowTitle",
    // No routine changes it: it reads "Taille d'impression" in every language.
    "PrefsDlg.STPrintSize text",
    // The count of lines to skip and StrLine, shown with the file.
    "NewCSV.STSkipNLines text",
};

// Menu items whose design caption the language routine leaves: the
// library's, and the merge item, which no routine names.
const QStringList kMenuCaptionsLeft = TextChecks::LibraryMenuCaptionsLeft() << classlist::MenuItems::MenuMergeList;

} // namespace

class TestListTexts : public QObject {
    Q_OBJECT
private slots:
    void samples_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<QString>("text");
        const QList<QPair<QString, QStringList>> rows = {
            {"AListModule.StrForfile",
             {"File requesting a password : ", "Fichier demandant un mot de passe : ", "Datei Passwort:"}},
            {"AListModule.StrPassWordIs", {"Password: ", "Mot de passe: ", "Passwort:"}},
            {"AListModule.StrErasePswN",
             {"Erase selected items password", "Effacer le mot de passe des item sélectionnés",
              "Löschen das Kennwort für die ausgewählten Elemente "}},
            {"AListModule.StrNumberOfItem", {"Number of item: ", "Nombre d'items: ", "Anzahl: "}},
            {"AListModule.StrSaveCVS",
             {"Choose where to save of your CVS list", "Choisissez où sauvegarder votre liste CVS",
              "Wählen Sie, wo Ihre Sicherung CVS"}},
            {"AListModule.StrClassRoomInitName", {"Room 121", "CM1a", "MS1a"}},
            {"AListModule.StrInitGrade", {"Fourth Grade", "CM1", "Vierte Klasse"}},
            {"AListModule.StrSchoolInitName", {"Riverside School", "École Jean Moulin", "Schule Am Lindenhof "}},
            {"MW.Listbox1.InitialValue", {"S\tName\tFirstName\tPsw", "S\tNom\tPrénom\tPsw", "S\tName\tVorname\tPSW"}},
            {"ListToolBar.OpenListItem.HelpTag", {"Open a List", "Ouvrir une liste", "Öffnen a List"}},
            {"PrefsDlg.CBFormatName", {"Format names", "Noms formatés", "Name formatiert"}},
            {"AListModule.StrKeepFile", {"Keep the file", "Garder le fichier", "Datei behalten"}},
            {"AListModule.StrReplaceFile", {"Replace", "Remplacer", "Ersetzen"}},
            {"MenuSearchAndReplace",
             {"Find next and replace", "Chercher Suivant et Remplace", "Vorwärts Suchen und Ersetzen"}},
            {"NewListDlg.STListName", {"New List Name:", "Nom de la nouvelle liste", "Name der neuen Liste"}},
            {"NewListDlg.CBCrypted", {"Crypted list", "Liste chiffrée", "Liste verschlüsselt"}},
            {"NewListDlg.PBCancel", {"Cancel", "Annuler", "Abbrechen"}},
            {"NewItemDlg.title", {"New item", "Nouvel item", "Neuer Eintrag"}},
            {"NewItemDlg.STFirstName", {"First name:", "Prénom:", "Vorname"}},
            {"FindReplaceDlg.title", {"Search/Replace", "Chercher/Remplacer", "Suchen / Ersetzen"}},
            // The Ctrl key by its name in the language (the toolkit's: "Strg" in German).
            {"FindReplaceDlg.PBReplaceAll",
             {"Replace All Ctrl+Alt+R", "Tout remplacer Ctrl+Alt+R", "Alle ersetzen Strg+Alt+R"}},
            {"FindReplaceDlg.PBSearchNext", {"Search next Ctrl+G", "Chercher suivant Ctrl+G", "Suche nach Strg+G"}},
            {"NewCSV.title", {"Import a CSV file", "Importation d'un fichier CSV", "Importieren einer CSV-Datei"}},
            {"NewCSV.STSkip", {"Skip", "Passer", "Weiter"}},
            {"NewCSV.PBOk", {"Ok", "Ok", "Ok"}},
            {"RenameListDlg.STOldName", {"Actual name:", "Nom actuel:", "Derzeitige"}},
            {"RenameListDlg.title", {"Rename List", "Rename List", "Rename List"}},
        };
        for (int langage = 0; langage < Langages::Count; ++langage)
            for (const auto& [receiver, texts] : rows) {
                QCOMPARE(texts.size(), qsizetype(Langages::Count));
                QTest::addRow("%d %s", langage, qPrintable(receiver)) << langage << receiver << texts[langage];
            }
    }
    void samples()
    {
        QFETCH(int, langage);
        QFETCH(QString, receiver);
        QFETCH(QString, text);
        ClassListFixture fx(langage);
        const QMap<QString, QString> texts = allTexts();
        QVERIFY(texts.contains(receiver));
        QCOMPARE(texts[receiver], text);
    }

    void everyTextIsSetInEachLanguage()
    {
        ClassListFixture fx;
        QList<QMap<QString, QString>> byLanguage;
        for (int langage = 0; langage < Langages::Count; ++langage) {
            ApplyLangage(langage);
            byLanguage << allTexts();
        }
        for (auto it = byLanguage[0].cbegin(); it != byLanguage[0].cend(); ++it) {
            if (kEmptyEverywhere.contains(it.key())) {
                for (const auto& texts : byLanguage)
                    QCOMPARE(texts[it.key()], QString());
                continue;
            }
            for (const auto& texts : byLanguage)
                QVERIFY2(!texts[it.key()].isEmpty(), qPrintable(it.key()));
        }
        // Nothing French remains after English is applied again.
        ApplyLangage(1);
        ApplyLangage(0);
        QCOMPARE(allTexts(), byLanguage[0]);
        ApplyLangage(0);
        QCOMPARE(allTexts(), byLanguage[0]);
    }

    // Each text of the module has its row (whose texts the test above reads).
    void everyTextHasItsRow()
    {
        const QStringList found = TextChecks::WithoutRow<State, ListModule::Texts, AListModule::Texts>(
            AListModule::TextRows());
        QVERIFY2(TextChecks::NoneFound(found), qPrintable(found.value(0)));
    }

    // The routine replaces every caption the forms give, in every language.
    void everyCaptionOfTheFormsIsSet()
    {
        ClassListFixture fx;
        const QList<QWidget*> windows{
            &MW::Instance(),     &NewListDlg::Instance(),    &NewItemDlg::Instance(), &FindReplaceDlg::Instance(),
            &NewCSV::Instance(), &RenameListDlg::Instance(), &PrefsDlg::Instance()};
        QStringList found;
        found += TextChecks::InEveryLangage([&](int langage) {
            return TextChecks::LeftByTheRoutine(QFINDTESTDATA("../forms"), windows, kFormCaptionsLeft, langage);
        });
        QVERIFY2(TextChecks::NoneFound(found), qPrintable(found.value(0)));
    }

    // The routine replaces every caption of the menu bar, in every language.
    void everyMenuCaptionIsSet()
    {
        ClassListFixture fx;
        QStringList found;
        found += TextChecks::InEveryLangage([&](int langage) {
            return TextChecks::MenuCaptionsLeft(*MW::Instance().menuBar(), kMenuCaptionsLeft, langage);
        });
        QVERIFY2(TextChecks::NoneFound(found), qPrintable(found.value(0)));
    }

    void unknownLanguageChangesNoText_data()
    {
        QTest::addColumn<int>("langage");
        QTest::newRow("past the last") << int(Langages::Count);
        QTest::newRow("-1") << -1;
    }
    void unknownLanguageChangesNoText()
    {
        QFETCH(int, langage);
        ClassListFixture fx(1);
        const QMap<QString, QString> before = allTexts();
        SabirBasic::state().Langage = langage;
        AListModule::SetListLangage();
        QCOMPARE(allTexts(), before);

        // The OK and Cancel captions and the pupil dialog's title still follow
        // the current shared texts and module text.
        SabirBasic::state().StrOk = "OK!";
        SabirBasic::state().StrCancel = "Stop";
        NewItemDlg::Instance().setWindowTitle("Change item");
        AListModule::SetListLangage();
        const QMap<QString, QString> after = allTexts();
        for (const QString& dlg : QStringList{"NewListDlg", "NewItemDlg", "NewCSV", "RenameListDlg"}) {
            QCOMPARE(after[dlg + ".PBOk"], QString("OK!"));
            QCOMPARE(after[dlg + ".PBCancel"], QString("Stop"));
        }
        QCOMPARE(after["NewItemDlg.title"], QString("Nouvel item"));
    }

    void startupCopiesAreNotChangedByALanguage()
    {
        ClassListFixture fx(1);
        QCOMPARE(AListModule::state().ClassRoom, QString("CM1a"));
        ApplyLangage(0);
        QCOMPARE(AListModule::state().StrClassRoomInitName, QString("Room 121"));
        QCOMPARE(AListModule::state().ClassRoom, QString("CM1a"));
        QCOMPARE(AListModule::state().Grade, QString("CM1"));
    }

    // A text of one language as one who speaks it would write it.
    void nativeWording_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<QString>("text");
        QTest::newRow("French, passwords lost")
            << 1 << "AListModule.StrDiskPasswordsLost"
            << "Élèves dont le nouveau mot de passe serait perdu si le fichier était remplacé : ";
    }
    void nativeWording()
    {
        QFETCH(int, langage);
        QFETCH(QString, receiver);
        QFETCH(QString, text);
        ClassListFixture fx(langage);
        QCOMPARE(allTexts().value(receiver), text);
    }

    // The boxes of a list that a sticky folder keeps from the teacher
    // (another account's: a pupil's who stored his password), in each
    // language: they name the folder's owner and group, not the file's. In a
    // folder only they may write in, the bit may go; in one others may write
    // in too, the bit must stay, and what she can do is save the file in a
    // class folder (a pupil's file cannot be moved out of a sticky folder).
    // Neither advises another name, whose new file more accounts may read.
    void stickyFolderBoxes_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("folder only its owner and group write in")
            << "StrAccessDeniedSticky"
            << QStringList{
                   "Access denied by the folder %1: it is sticky, so each account may replace only its own files "
                   "there, and this file belongs to another account. Only the folder's owner and group may write in "
                   "it: ask the administrator to take the sticky bit off the folder (chmod -t), as in the class "
                   "folder the README sets up.",
                   "Accès refusé par le dossier %1 : il porte le «\u00a0sticky bit\u00a0», chaque compte ne peut donc "
                   "y remplacer que ses propres fichiers, et ce fichier appartient à un autre compte. Seuls le "
                   "propriétaire et le groupe du dossier peuvent y écrire : demandez à l'administrateur d'ôter ce bit "
                   "du dossier (chmod -t), comme dans le dossier de classe que décrit le README.",
                   "Zugriff verweigert durch den Ordner %1: Er hat das Sticky-Bit, daher darf dort jedes Konto nur "
                   "seine eigenen Dateien ersetzen, und diese Datei gehört einem anderen Konto. Nur der Besitzer und "
                   "die Gruppe des Ordners dürfen darin schreiben: Bitten Sie den Administrator, das Sticky-Bit des "
                   "Ordners zu entfernen (chmod -t), wie im Klassenordner, den die README einrichtet."};
        QTest::newRow("folder others write in too")
            << "StrAccessDeniedStickyOpen"
            << QStringList{
                   "Access denied by the folder %1: it is sticky, so each account may replace only its own files "
                   "there, and this file belongs to another account. Accounts other than the folder's owner and "
                   "group may write in it too, so it must stay sticky: ask the administrator for a class folder set "
                   "up as the README says (a group of the class's own, chmod 2770, not sticky) and save the file "
                   "there instead.",
                   "Accès refusé par le dossier %1 : il porte le «\u00a0sticky bit\u00a0», chaque compte ne peut donc "
                   "y remplacer que ses propres fichiers, et ce fichier appartient à un autre compte. D'autres "
                   "comptes que le propriétaire et le groupe du dossier peuvent aussi y écrire, ce bit doit donc y "
                   "rester : demandez à l'administrateur un dossier de classe installé comme l'indique le README (un "
                   "groupe propre à la classe, chmod 2770, sans «\u00a0sticky bit\u00a0») et enregistrez plutôt le "
                   "fichier dans ce nouveau dossier.",
                   "Zugriff verweigert durch den Ordner %1: Er hat das Sticky-Bit, daher darf dort jedes Konto nur "
                   "seine eigenen Dateien ersetzen, und diese Datei gehört einem anderen Konto. Außer dem Besitzer "
                   "und der Gruppe des Ordners dürfen auch andere Konten darin schreiben, daher muss das Sticky-Bit "
                   "bleiben: Bitten Sie den Administrator um einen Klassenordner, wie ihn die README einrichtet "
                   "(eine eigene Gruppe der Klasse, chmod 2770, ohne Sticky-Bit), und speichern Sie die Datei "
                   "stattdessen dort."};
    }
    void stickyFolderBoxes()
    {
        QFETCH(QString, which);
        QFETCH(QStringList, texts);
        QCOMPARE(texts.size(), qsizetype(Langages::Count));
        for (int langage = 0; langage < Langages::Count; ++langage) {
            ClassListFixture fx(langage);
            const SabirBasic::State& b = SabirBasic::state();
            const QMap<QString, QString> shown = {
                {"StrAccessDeniedSticky", b.StrAccessDeniedSticky},
                {"StrAccessDeniedStickyOpen", b.StrAccessDeniedStickyOpen},
            };
            QCOMPARE(shown.value(which), texts[langage]);
        }
    }

    // The class-list program words a few texts of other modules its own way
    // in German only; the other languages keep the shared wording.
    void germanWordingOfTheProgram_data()
    {
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("public warning")
            << "CryptModule.StrWarningForPublic"
            << QStringList{"The file is crypted, do you want really make the files public ?",
                           "Le fichier est crypté, vous voulez vraiment le rendre public ?",
                           "Die Datei wird verschlüsselt, das Sie wirklich wollen, öffentlich zugänglich zu machen?"};
        QTest::newRow("wrong password") << "CryptModule.StrBadPsw"
                                        << QStringList{"This was a wrong password. Try again ?",
                                                       "Le mot de passe est incorrect. Un autre essai ?",
                                                       "Das Passwort ist falsch. Ein anderer Versuch?"};
        QTest::newRow("password confirmation")
            << "PswDlg.STPswConfirm"
            << QStringList{"Confirm your password", "Confirmez votre mot de passe", "Bestätigen ihr Passwort"};
    }
    void germanWordingOfTheProgram()
    {
        QFETCH(QString, receiver);
        QFETCH(QStringList, texts);
        QCOMPARE(texts.size(), qsizetype(Langages::Count));
        for (int langage = 0; langage < Langages::Count; ++langage) {
            ClassListFixture fx(langage);
            const CryptModule::State& c = CryptModule::state();
            const QMap<QString, QString> shown = {
                {"CryptModule.StrWarningForPublic", c.StrWarningForPublic},
                {"CryptModule.StrBadPsw", c.StrBadPsw},
                {"PswDlg.STPswConfirm", PswDlg::Instance().findChild<QLabel*>("STPswConfirm")->text()},
            };
            QCOMPARE(shown.value(receiver), texts[langage]);
        }
    }
};

QTEST_MAIN(TestListTexts)
#include "tst_listtexts.moc"
