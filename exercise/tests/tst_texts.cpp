// The exercise program's texts in its three languages: the module's texts,
// the windows' texts, every text of the module, the forms and the menu bar
// set, the result sentence, and pictures of the result and identification
// dialogs.
#include "core/MenuItems.h"
#include "core/SabirBasic.h"
#include "core/TextTable.h"
#include "exercise/BilanDlg.h"
#include "exercise/GetStudentDlg.h"
#include "exercise/MW.h"
#include "exercise/Marks.h"
#include "exercise/Pictures.h"
#include "exercise/PrefsDlg.h"
#include "exercise/QuimbalModule.h"
#include "exercise/SetLangageQuimbal.h"
#include "exercise/tests/ExerciseFixture.h"
#include "testsupport/TextChecks.h"

#include <QTest>

using namespace exercise;

namespace {

// Captions of the forms that the language routine leaves, each for its reason.
const QStringList kFormCaptionsLeft = {
    // The program's title, which start-up gives it.
    "MW.MW windowTitle",
    // Nothing changes it: "Ok" is the OK caption of every language.
    "BilanDlg.PBOk text",
    // The mode's caption (PBEntrainemenText1 or 2), the list's name and the
    // operation asked, which the main window shows as they change.
    "MW.PBEntrainement text",
    "MW.STListName text",
    "MW.STQuestion text",
    // The shared PrefsDlgTitle, given each time the dialog is shown.
    "PrefsDlg.PrefsDlg windowTitle",
};

// Menu items whose design caption the language routine leaves: the
// library's, and Select All, which no routine of this program names.
const QStringList kMenuCaptionsLeft = TextChecks::LibraryMenuCaptionsLeft() << MenuItems::EditSelectAll;

} // namespace

// Checks the texts the language routine gives the exercise program: samples of each kind in every
// language, that the module's texts all have rows, that the captions of the forms and the menu bar
// are set, what an unknown language index does, the result sentence, and pictures of the result
// and identification dialogs.
class TestTexts : public QObject {
    Q_OBJECT
private slots:
    // A few texts of each kind in the three languages, blanks at their ends kept.
    void texts_data()
    {
        // which names a text by its key in the map built in texts(). texts holds one string per
        // language, in index order: English, French, German.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QStringList>("texts");
        // The blank at the end of the English caption is part of the expected text.
        QTest::newRow("training caption")
            << "PBEntrainemenText1" << QStringList{"Training Mode ", "Mode Entrainement", "Mode Training"};
        // Each expected text here begins with a space, which is compared too.
        QTest::newRow("give-up line") << "EFAppreciationText2"
                                      << QStringList{" was the good answer !",
                                                     QString::fromUtf8(" était la bonne réponse !"),
                                                     "war die richtige Antwort!"};
        // The blanks after the colons are part of the texts.
        QTest::newRow("file before the name")
            << "StrForfile"
            << QStringList{"File requesting a password : ", "Fichier demandant un mot de passe : ", "Datei Passwort:"};
        QTest::newRow("level group") << "GBHardness"
                                     << QStringList{"Difficulty", QString::fromUtf8("Difficulté"), "Schwierigkeit"};
        QTest::newRow("level 0") << "RBBasse"
                                 << QStringList{"Beginner", QString::fromUtf8("Débutant"),
                                                QString::fromUtf8("Anfänger")};
        QTest::newRow("identification title")
            << "GetStudentDlg" << QStringList{"Student", QString::fromUtf8("Élève"), QString::fromUtf8("Schüler")};
        QTest::newRow("first name prompt")
            << "STPrenom" << QStringList{"and your fitst name", QString::fromUtf8("et ton prénom"), "und dein Vorname"};
        QTest::newRow("result title") << "BilanDlg" << QStringList{"Summary", "Bilan", "Bilanz"};
        // The help tag texts contain a line break, compared just as written.
        QTest::newRow("stop help tag")
            << "BBStop"
            << QStringList{"Click this button\nto stop the exercice",
                           QString::fromUtf8("Clique sur ce bouton\npour arrêter l'exercice"),
                           QString::fromUtf8("Klicken Sie auf die Schaltfläche\n, um die Übung stoppen")};
        // Read as the row title of subtraction in the expert box of the settings dialog.
        QTest::newRow("level-2 subtraction title")
            << "STMaxSubText2" << QStringList{"Max. for Sub.", "Max. pour Sous.", QString::fromUtf8("Max. für Sub.")};
        // Read from the settings dialog's group box, while the "level 0" row reads the main
        // window's radio button.
        QTest::newRow("settings group") << "GBBeginner"
                                        << QStringList{"Beginner", QString::fromUtf8("Débutant"),
                                                       QString::fromUtf8("Anfänger")};
        // The Cancel button of the identification dialog, not the one of the settings dialog.
        QTest::newRow("identification Cancel") << "PBCancel" << QStringList{"Cancel", "Annuler", "Abbrechen"};
        // Read from the main window's own language label, not from the settings dialog's.
        QTest::newRow("language label") << "STLangage"
                                        << QStringList{"Langage choice", "Choix du langage", "Auswahl der Sprache"};
        // These rows and the ones that follow are module strings, compared whole with their
        // punctuation.
        QTest::newRow("pupil no longer in the list")
            << "StrNoLongerInList"
            << QStringList{"You are no longer in the class list: nothing was saved.",
                           QString::fromUtf8("Tu n'es plus dans la liste d'élèves : rien n'a été enregistré."),
                           "Du bist nicht mehr in der Schülerliste: nichts wurde gespeichert."};
        QTest::newRow("series not saved")
            << "StrSeriesNotSaved"
            << QStringList{"Your series could not be saved: tell your teacher.",
                           QString::fromUtf8("Ta série n'a pas pu être enregistrée : préviens ton enseignant."),
                           "Deine Serie konnte nicht gespeichert werden: sag es deiner Lehrkraft."};
        QTest::newRow("series saved, title")
            << "StrSeriesSaved"
            << QStringList{"Series saved", QString::fromUtf8("Série enregistrée"), "Serie gespeichert"};
        QTest::newRow("series saved, list changed")
            << "StrSeriesSavedListChanged"
            << QStringList{"Your series was saved. The class list has been changed since it was opened: its "
                           "password or its privacy is no longer the same. Tell your teacher to open the class list "
                           "again.",
                           QString::fromUtf8("Ta série a été enregistrée. La liste d'élèves a été modifiée depuis "
                                             "son ouverture : son mot de passe ou sa confidentialité a changé. Dis à "
                                             "ton enseignant d'ouvrir de nouveau la liste d'élèves."),
                           QString::fromUtf8("Deine Serie wurde gespeichert. Seit dem Öffnen wurde das Passwort der "
                                             "Schülerliste geändert, oder die Liste wurde öffentlich oder privat "
                                             "gemacht. Sag deiner Lehrkraft, dass sie die Schülerliste neu öffnen "
                                             "soll.")};
        QTest::newRow("series saved, list damaged")
            << "StrSeriesSavedListDamaged"
            << QStringList{"Your series was saved. The class list can no longer be read: its file is damaged. Tell "
                           "your teacher to save the class list again in Orvantelline, or to put back a copy of its "
                           "file.",
                           QString::fromUtf8("Ta série a été enregistrée. La liste d'élèves ne peut plus être lue : "
                                             "son fichier est endommagé. Dis à ton enseignant de l'enregistrer de "
                                             "nouveau dans Orvantelline, ou de remettre en place une copie de son "
                                             "fichier."),
                           QString::fromUtf8("Deine Serie wurde gespeichert. Die Datei der Schülerliste ist "
                                             "beschädigt und kann nicht mehr gelesen werden. Sag deiner Lehrkraft, "
                                             "dass sie die Schülerliste in Orvantelline neu speichern oder die "
                                             "Datei aus einer Kopie wiederherstellen soll.")};
        QTest::newRow("series saved, list not found or opened")
            << "StrSeriesSavedListUnreadable"
            << QStringList{"Your series was saved. The class list can no longer be found or opened. Tell your "
                           "teacher to open the class list again.",
                           QString::fromUtf8("Ta série a été enregistrée. La liste d'élèves est introuvable ou ne "
                                             "peut plus être ouverte. Dis à ton enseignant d'ouvrir de nouveau la "
                                             "liste d'élèves."),
                           QString::fromUtf8("Deine Serie wurde gespeichert. Die Schülerliste ist nicht mehr zu "
                                             "finden oder kann nicht mehr geöffnet werden. Sag deiner Lehrkraft, "
                                             "dass sie die Schülerliste neu öffnen soll.")};
        QTest::newRow("list to be opened again")
            << "StrListToReopen"
            << QStringList{"The class list has been changed since it was opened: its password or its privacy is no "
                           "longer the same. Ask your teacher to open the class list again.",
                           QString::fromUtf8("La liste d'élèves a été modifiée depuis son ouverture : son mot de "
                                             "passe ou sa confidentialité n'est plus la même. Demande à ton "
                                             "enseignant d'ouvrir de nouveau la liste d'élèves."),
                           QString::fromUtf8("Seit dem Öffnen wurde das Passwort der Schülerliste geändert, oder die "
                                             "Liste wurde öffentlich oder privat gemacht. Bitte deine Lehrkraft, die "
                                             "Schülerliste neu zu öffnen.")};
        QTest::newRow("list damaged, to be saved again")
            << "StrListDamagedToReopen"
            << QStringList{"The class list can no longer be read: its file is damaged. Ask your teacher to save the "
                           "class list again in Orvantelline, or to put back a copy of its file.",
                           QString::fromUtf8("La liste d'élèves ne peut plus être lue : son fichier est endommagé. "
                                             "Demande à ton enseignant de l'enregistrer de nouveau dans "
                                             "Orvantelline, ou de remettre en place une copie de son fichier."),
                           QString::fromUtf8("Die Datei der Schülerliste ist beschädigt und kann nicht mehr gelesen "
                                             "werden. Bitte deine Lehrkraft, die Schülerliste in Orvantelline neu "
                                             "zu speichern oder die Datei aus einer Kopie wiederherzustellen.")};
        // %1 is left unfilled, because the row checks the template itself; the French text
        // includes non-breaking spaces inside its guillemets.
        QTest::newRow("password not saved, sticky folder others may write in")
            << "StrPswNotSavedStickyOpen"
            << QStringList{"Your password could not be saved: the folder of the class list, %1, lets each account "
                           "replace only its own files (it is sticky), and the class list is not yours. Tell your "
                           "teacher: the class list belongs in a class folder set up as the README says, not in a "
                           "folder other accounts may write in too. Go on with your series; you will choose your "
                           "password next time.",
                           QString::fromUtf8("Ton mot de passe n'a pas pu être enregistré : le dossier de la liste "
                                             "d'élèves, %1, ne laisse chaque compte remplacer que ses propres "
                                             "fichiers («\u00a0sticky bit\u00a0»), et la liste n'est pas à toi. "
                                             "Préviens ton enseignant : la liste doit se trouver dans un dossier de "
                                             "classe installé comme l'indique le README, pas dans un dossier où "
                                             "d'autres comptes peuvent aussi écrire. Continue ta série ; tu "
                                             "choisiras ton mot de passe la prochaine fois."),
                           QString::fromUtf8("Dein Passwort konnte nicht gespeichert werden: Im Ordner der "
                                             "Schülerliste, %1, darf jedes Konto nur seine eigenen Dateien ersetzen "
                                             "(Sticky-Bit), und die Schülerliste gehört nicht dir. Sag es deiner "
                                             "Lehrkraft: Die Schülerliste gehört in einen Klassenordner, wie ihn die "
                                             "README einrichtet, nicht in einen Ordner, in den auch andere Konten "
                                             "schreiben dürfen. Mach mit deiner Serie weiter; du wählst dein "
                                             "Passwort beim nächsten Mal.")};
    }
    void texts()
    {
        QFETCH(QString, which);
        QFETCH(QStringList, texts);
        // Each row must give exactly one text per language, so a new language needs a new string
        // in every row.
        QCOMPARE(texts.size(), qsizetype(Langages::Count));
        for (int langage = 0; langage < Langages::Count; ++langage) {
            // A fresh fixture for each language, so the texts are read as that language sets them
            // and not on top of the previous one.
            ExerciseFixture fx(langage);
            const QuimbalModule::State& m = QuimbalModule::state();
            const MW& w = fx.window();
            // Maps each row key to where that text shows: module strings, window titles, captions,
            // a help tag and a row title of the settings dialog.
            const QMap<QString, QString> shown = {
                {"PBEntrainemenText1", m.PBEntrainemenText1},
                {"EFAppreciationText2", m.EFAppreciationText2},
                {"StrForfile", m.StrForfile},
                {"GBHardness", w.GBHardness->title()},
                {"RBBasse", w.RBBasse->text()},
                {"GetStudentDlg", GetStudentDlg::Instance().windowTitle()},
                {"STPrenom", GetStudentDlg::Instance().STPrenom->text()},
                {"BilanDlg", BilanDlg::Instance().windowTitle()},
                {"BBStop", w.BBStop->toolTip()},
                {"STMaxSubText2", PrefsDlg::Instance().RowTitle(1, 2)->text()},
                {"GBBeginner", PrefsDlg::Instance().GBBeginner->title()},
                {"PBCancel", GetStudentDlg::Instance().PBCancel->text()},
                {"STLangage", w.STLangage->text()},
                {"StrNoLongerInList", m.StrNoLongerInList},
                {"StrSeriesNotSaved", m.StrSeriesNotSaved},
                {"StrSeriesSaved", m.StrSeriesSaved},
                {"StrSeriesSavedListChanged", m.StrSeriesSavedListChanged},
                {"StrSeriesSavedListDamaged", m.StrSeriesSavedListDamaged},
                {"StrSeriesSavedListUnreadable", m.StrSeriesSavedListUnreadable},
                {"StrListToReopen", m.StrListToReopen},
                {"StrListDamagedToReopen", m.StrListDamagedToReopen},
                {"StrPswNotSavedStickyOpen", m.StrPswNotSavedStickyOpen},
            };
            // A key missing from the map gives an empty string, so a mistyped row key fails here
            // instead of passing.
            QCOMPARE(shown.value(which), texts[langage]);
        }
    }

    // Each text of the module has its row, none empty in any language.
    void everyTextHasItsRow()
    {
        using State = QuimbalModule::State;
        ExerciseFixture fx;
        // Gathers the module's texts that have no row in TextRows. WithoutRow is given the state
        // type and the two text groups the state is built from.
        QStringList found = TextChecks::WithoutRow<State, ListModule::Texts, QuimbalModule::Texts>(
            QuimbalModule::TextRows());
        // Then adds, for every language applied in turn, the rows the module's state leaves empty.
        found += TextChecks::InEveryLangage([](int langage) {
            ApplyLangage(langage);
            return TextChecks::EmptyRows(QuimbalModule::state(), QuimbalModule::TextRows());
        });
        // Both checks add to one list, and the first problem found becomes the failure message.
        QVERIFY2(TextChecks::NoneFound(found), qPrintable(found.value(0)));
    }

    // The routine replaces every caption the forms give, in every language.
    void everyCaptionOfTheFormsIsSet()
    {
        ExerciseFixture fx;
        // The main window and the three dialogs whose design captions the routine must replace.
        const QList<QWidget*> windows{&fx.window(), &BilanDlg::Instance(), &GetStudentDlg::Instance(),
                                      &PrefsDlg::Instance()};
        QStringList found;
        found += TextChecks::InEveryLangage([&](int langage) {
            // Compares the captions in the design files of the forms folder with what the widgets
            // show after the routine has run in each language. The captions listed in
            // kFormCaptionsLeft are skipped.
            return TextChecks::LeftByTheRoutine(QFINDTESTDATA("../forms"), windows, kFormCaptionsLeft, langage);
        });
        QVERIFY2(TextChecks::NoneFound(found), qPrintable(found.value(0)));
    }

    // The routine replaces every caption of the menu bar, in every language.
    void everyMenuCaptionIsSet()
    {
        ExerciseFixture fx;
        QStringList found;
        found += TextChecks::InEveryLangage([&](int langage) {
            // The main window's menu bar, apart from the captions in kMenuCaptionsLeft.
            return TextChecks::MenuCaptionsLeft(*fx.window().menuBar(), kMenuCaptionsLeft, langage);
        });
        QVERIFY2(TextChecks::NoneFound(found), qPrintable(found.value(0)));
    }

    // Another language index sets none of the texts, and still copies the
    // language label and the identification buttons' captions.
    void unknownLanguage()
    {
        // Starts in French, so French texts are already in place before the unknown index is
        // tried.
        ExerciseFixture fx(1);
        // Count is one past the last language index.
        SabirBasic::state().Langage = Langages::Count;
        // Marker texts show which captions the routine still writes for an unknown index.
        GetStudentDlg::Instance().PBOk->setText("x");
        fx.window().STLangage->setText("y");
        QuimbalModule::SetLangageQuimbal();
        // The module's strings keep their French values because none of them is set.
        QCOMPARE(QuimbalModule::state().StrError, QString("Erreur"));
        // The main window's texts stay French as well.
        QCOMPARE(fx.window().STNbrOps->text(), QString::fromUtf8("Nombre d'opérations:"));
        // The identification dialog's OK button gets "Ok" back over its marker.
        QCOMPARE(GetStudentDlg::Instance().PBOk->text(), QString("Ok"));
        // The main window's language label copies the settings dialog's label, which is still
        // French here.
        QCOMPARE(fx.window().STLangage->text(), PrefsDlg::Instance().STLangage->text());
    }

    // The result sentence for one and several operations, marks 0, 4, 5, 16 and 17.5.
    void resultSentence_data()
    {
        // The mark in the sentence is points divided by count, times 20: 7.0 over 8 operations
        // gives 17.5, and 0.8 over 1 gives 16.0.
        QTest::addColumn<int>("langage");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("sentence");
        // A zero mark prints as .0, with no leading 0 before the point.
        QTest::newRow("EN 1, 0") << 0 << 1 << 0.0 << "After 1 operations, your average is :.0/20";
        QTest::newRow("EN 8, 17.5") << 0 << 8 << 7.0 << "After 8 operations, your average is :17.5/20";
        // 0.2 divided by 1, times 20, gives 4.0, printed with one decimal.
        QTest::newRow("FR 1, 4") << 1 << 1 << 0.2 << QString::fromUtf8("Après 1 operations, ta moyenne est de :4.0/20");
        QTest::newRow("FR 8, 17.5") << 1 << 8 << 7.0
                                    << QString::fromUtf8("Après 8 operations, ta moyenne est de :17.5/20");
        // With 1 operation the German sentence has no comma after Operations, unlike with 2 or 4,
        // so the one-operation text and the plural text differ there.
        QTest::newRow("DE 1, 16") << 2 << 1 << 0.8 << "Nach 1 Operations ta Durchschnitt ist:16.0/20";
        // 0.5 divided by 2, times 20, gives 5.0.
        QTest::newRow("DE 2, 5") << 2 << 2 << 0.5 << "Nach 2 Operations, ta Durchschnitt ist:5.0/20";
        QTest::newRow("DE 4, 0") << 2 << 4 << 0.0 << "Nach 4 Operations, ta Durchschnitt ist:.0/20";
    }
    void resultSentence()
    {
        QFETCH(int, langage);
        QFETCH(int, count);
        QFETCH(double, points);
        QFETCH(QString, sentence);
        ExerciseFixture fx(langage);
        const QuimbalModule::State& t = QuimbalModule::state();
        // STBilanText1, STBilanText2 and STBilanText2s are passed in this order; which of the last
        // two appears depends on the count, as the German rows show.
        QCOMPARE(Marks::ResultSentence({t.STBilanText1, t.STBilanText2, t.STBilanText2s}, count, points), sentence);
    }

    // LanguageRows gives one row per language, filling the langage column; the data tag of each
    // row names its pictures.
    void dialogSnapshots_data() { LanguageRows(); }
    void dialogSnapshots()
    {
        QFETCH(int, langage);
        ExerciseFixture fx(langage);
        const QuimbalModule::State& t = QuimbalModule::state();
        BilanDlg& bilan = BilanDlg::Instance();
        // 8.6 points over 10 operations gives a mark of 17.2 out of 20.
        bilan.STBilan->setText(Marks::ResultSentence({t.STBilanText1, t.STBilanText2, t.STBilanText2s}, 10, 8.6));
        // The victory smiley fills the picture well, so the picture shows the dialog as a pupil
        // sees it after a series.
        bilan.ImageWellBilan->setPixmap(Pictures::Mark(Marks::Picture::SmileyVictory));
        bilan.show();
        // The sentence's preferred width must fit inside the label, or the sentence would be cut
        // in the picture.
        QVERIFY(bilan.STBilan->sizeHint().width() <= bilan.STBilan->width());
        Snapshot(&bilan, QStringLiteral("BilanDlg-%1").arg(QTest::currentDataTag()));
        GetStudentDlg& student = GetStudentDlg::Instance();
        // Sample names fill the identification fields so the picture shows them filled in.
        student.EFNom->setText("Dupont");
        student.EFPrenom->setText("Anna");
        student.show();
        Snapshot(&student, QStringLiteral("GetStudentDlg-%1").arg(QTest::currentDataTag()));
    }
};

// Runs each private slot of TestTexts as a test.
QTEST_MAIN(TestTexts)
#include "tst_texts.moc"
