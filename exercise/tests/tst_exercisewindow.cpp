// The exercise main window driven through its controls: the start state,
// operations and answers, trying again and giving up, the end of a series,
// the level buttons, the blinking, the language popup, and its pictures.
#include "core/ResultsFile.h"
#include "core/SabirBasic.h"
#include "exercise/App.h"
#include "exercise/BilanDlg.h"
#include "exercise/MW.h"
#include "exercise/Pictures.h"
#include "exercise/QuimbalModule.h"
#include "exercise/tests/ExerciseFixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

using namespace exercise;

namespace {

// Uses isVisibleTo on the top-level window rather than isVisible, so a button counts as offered
// even in tests that never show the window. In a hidden window, isVisible would be false for every
// button.
bool offered(const QPushButton* b) { return b->isVisibleTo(b->window()) && b->isEnabled(); }

// Which action buttons are offered, and which is the default: "E", "V", "T" and "N".
QString actionButtons(const MW& w)
{
    // Builds one letter for each offered button, in a fixed order. The letter is upper case when
    // the button is offered and lower case when it is also the default. For example, "Tn" means
    // try-again and give-up are offered and give-up answers Return; an empty string means no
    // button is offered.
    QString out;
    const std::pair<const QPushButton*, char> buttons[] = {
        {w.PBStartExec, 'E'}, {w.PBStartVerif, 'V'}, {w.PBTryAgain, 'T'}, {w.PBNoTryAgain, 'N'}};
    for (const auto& [b, letter] : buttons)
        if (offered(b))
            out += b->isDefault() ? QChar(letter).toLower() : QChar(letter);
    return out;
}

// Reads the Text role of the field's palette, so it sees the colours the window sets through the
// palette.
QColor textColour(const QLineEdit* field) { return field->palette().color(QPalette::Text); }

// Renders an icon at 128 by 128 pixels so that two icons can be compared by what they draw.
QImage image(const QIcon& icon) { return icon.pixmap(128, 128).toImage(); }

// The pupil starts in training mode.
void startTraining(ExerciseFixture& fx) { fx.window().BBSuivant->click(); }

} // namespace

// Each slot builds its own ExerciseFixture and reaches the window, the queued draws and the
// scripted dialog actions only through it.
class TestExerciseWindow : public QObject {
    Q_OBJECT
private slots:
    void startState()
    {
        ExerciseFixture fx;
        MW& w = fx.window();
        // The expected height adds the menu bar's own size hint, so the check holds whatever
        // height the platform gives the menu bar. Equal minimum and maximum sizes mean the window
        // cannot be resized.
        QCOMPARE(w.size(), QSize(880, 529 + w.menuBar()->sizeHint().height()));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(actionButtons(w), QString());
        QCOMPARE(w.EFResult->text(), QString("?"));
        QCOMPARE(w.STQuestion->text(), QString("A x B = "));
        QCOMPARE(w.EFAppreciation->text(), QString("Ready for a new exercice"));
        QCOMPARE(w.NbrOp->text(), QString("0"));
        QCOMPARE(w.STMoyenne->text(), QString("?"));
        QCOMPARE(w.PBEntrainement->text(), QString("Training Mode "));
        QCOMPARE(w.GBHardness->title(), QString("Difficulty"));
        QCOMPARE(w.RBBasse->text(), QString("Beginner"));
        QVERIFY(w.RBBasse->isChecked());
        QCOMPARE(w.series.Difficulty, QString("Beginner"));
        QCOMPARE(w.series.AddMax, 20);
        QCOMPARE(w.series.MulMax, 10);
        for (QWidget* b : {static_cast<QWidget*>(w.PBStartExec), static_cast<QWidget*>(w.PBEntrainement),
                           static_cast<QWidget*>(w.PPLangage)})
            QCOMPARE(b->height(), 20);
        QCOMPARE(w.EFAppreciation->palette().color(QPalette::Base), QColor(232, 232, 232));
        QCOMPARE(w.PPLangage->count(), 4);
        QCOMPARE(w.Cnvs->Columns(), 10);
        QVERIFY(!w.CnvsPublicPrivate->isVisibleTo(&w));
        // The window taken from the fixture is the same one that MW::Instance returns.
        QCOMPARE(&MW::Instance(), &w);
    }

    void nextPupilInTraining()
    {
        ExerciseFixture fx;
        MW& w = fx.window();
        // The elapsed time and the blinking are set first so that the test can see starting a
        // pupil in training reset the time to 0 and stop the blink, while the exercise timer
        // starts.
        w.series.ElapsedTime = 40;
        w.TimerBlink.start();
        startTraining(fx);
        QVERIFY(fx.dialogs.shown.isEmpty());
        QVERIFY(w.TimerExe.isActive());
        QVERIFY(!w.TimerBlink.isActive());
        QCOMPARE(w.series.ElapsedTime, 0);
        QCOMPARE(actionButtons(w), QString("e"));
        QCOMPARE(image(w.BBSuivant->icon()), image(Pictures::IconGo128x128()));
    }

    void rightAnswer()
    {
        ExerciseFixture fx;
        MW& w = fx.window();
        startTraining(fx);
        w.series.ElapsedTime = 12;
        // Draw(3, 3, 7) opens a division shown as the product over the divisor, 21 / 3, so 7 is
        // the expected answer.
        fx.Draw(3, 3, 7);
        QCOMPARE(w.STQuestion->text(), QString("21 / 3 = "));
        QCOMPARE(w.EFAppreciation->text(), QString("I expect your answer..."));
        QCOMPARE(actionButtons(w), QString());
        QVERIFY(!w.RBMoyenne->isEnabled());
        // A text that is not a whole number offers no check. "007" offers the check as the default
        // and is shown as "7" once checked.
        w.EFResult->setText("12abc");
        QCOMPARE(actionButtons(w), QString());
        w.EFResult->setText("007");
        QCOMPARE(actionButtons(w), QString("v"));
        w.PBStartVerif->click();
        QCOMPARE(w.EFResult->text(), QString("7"));
        QCOMPARE(textColour(w.EFResult), QColor(0, 0, 255));
        QCOMPARE(w.EFAppreciation->text(), QString("Congratulations !"));
        QCOMPARE(w.NbrOp->text(), QString("1"));
        QCOMPARE(w.STMoyenne->text(), QString("20.0"));
        QCOMPARE(actionButtons(w), QString("e"));
        // The record holds the 12 seconds set above as "12 (s)", and the answer adds one step to
        // the graph.
        QCOMPARE(w.series.Records(), QStringList{"21;/;3;7;7;1;1;20.0;12 (s);1"});
        QCOMPARE(w.Cnvs->Steps().size(), 1);
        QCOMPARE(image(QIcon(w.ImageNote->pixmap())), image(QIcon(Pictures::Mark(Marks::Picture::SuperGuy))));
    }

    void wrongAnswerTriedAgain()
    {
        // The fixture's argument is the language; 2 gives the German texts checked below.
        ExerciseFixture fx(2);
        MW& w = fx.window();
        startTraining(fx);
        fx.Draw(0, 5, 2);
        // -5 is wrong for 5 + 2, so the field goes back to "?" in red and both retry buttons are
        // offered, with give-up as the default.
        fx.Answer("-5");
        QCOMPARE(w.EFResult->text(), QString("?"));
        QCOMPARE(textColour(w.EFResult), QColor(255, 0, 0));
        QCOMPARE(w.EFAppreciation->text(), QString("Fehler. Möchtest du es erneut versuchen?"));
        QCOMPARE(actionButtons(w), QString("Tn"));
        // A new number brings the check back, without a retry.
        w.EFResult->setText("6");
        QCOMPARE(actionButtons(w), QString("v"));
        w.PBStartVerif->click();
        QCOMPARE(actionButtons(w), QString("Tn"));
        // The cancel key tries again; Return would give up.
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(w.EFResult, Qt::Key_Escape);
        QCOMPARE(w.EFAppreciation->text(), QString::fromUtf8("J'attends ta réponse..."));
        QCOMPARE(textColour(w.EFAppreciation), QColor(0, 0, 0));
        QCOMPARE(actionButtons(w), QString());
        QVERIFY(w.EFResult->text().isEmpty());
        // After two wrong answers and a right one, the test expects 0.8 points and a tries field
        // of 3 in the first record.
        fx.Answer("7");
        QCOMPARE(w.series.NbrPoints, 0.8);
        QCOMPARE(ResultsFile::Field(w.series.Records().at(0), ResultsFile::Record::Tries).toString(), QString("3"));
    }

    void giveUp()
    {
        ExerciseFixture fx;
        MW& w = fx.window();
        startTraining(fx);
        // The expert level is chosen before the draw; Draw(1, 9, 4) is 9 - 4, so 5 is the right
        // answer.
        w.RBElevee->click();
        fx.Draw(1, 9, 4);
        // A number typed and erased: the check stays offered, and an empty answer is wrong.
        w.EFResult->setText("12");
        // Answering with the empty text after typing 12 counts as a wrong answer and leaves "?" in
        // the field.
        fx.Answer("");
        QCOMPARE(w.EFResult->text(), QString("?"));
        // Return presses the default button: after a wrong answer, give up.
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(w.EFResult, Qt::Key_Return);
        QCOMPARE(w.EFResult->text(), QString("?"));
        QCOMPARE(w.STQuestion->text(), QString("A x B = "));
        QCOMPARE(w.EFAppreciation->text(), QString("5 was the good answer !"));
        // The mark keeps two whole digits, so 0 shows as "00.0". The record keeps the answer field
        // empty and 0 seconds.
        QCOMPARE(w.STMoyenne->text(), QString("00.0"));
        QCOMPARE(actionButtons(w), QString("e"));
        QCOMPARE(w.series.Records().at(0), QString("9;-;4;5;;0;0;00.0;0 (s);1"));
    }

    // The give-up line: the right result, one blank, the words of the language.
    void giveUpLine_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("line");
        QTest::newRow("English") << 0 << "5 was the good answer !";
        QTest::newRow("French") << 1 << QString::fromUtf8("5 était la bonne réponse !");
        QTest::newRow("German") << 2 << "5 war die richtige Antwort!";
    }
    void giveUpLine()
    {
        QFETCH(int, langage);
        QFETCH(QString, line);
        ExerciseFixture fx(langage);
        MW& w = fx.window();
        startTraining(fx);
        fx.Draw(1, 9, 4);
        // 4 is wrong for 9 - 4. Giving up then shows the right result, 5, in the sentence of the
        // row's language, and a picture is saved under the row's tag.
        fx.Answer("4");
        w.PBNoTryAgain->click();
        QCOMPARE(w.EFAppreciation->text(), line);
        Snapshot(&w, QStringLiteral("ExerciseMW-giveUp-%1").arg(QTest::currentDataTag()));
    }

    // A pupil works with the mouse and the keyboard as they come: after a
    // click on an action button the answer field keeps the keyboard, and
    // Return presses the action offered wherever the focus is.
    void returnAfterAMouseClick()
    {
        ExerciseFixture fx;
        MW& w = fx.window();
        // The window is shown and active before the series starts, so that the focus checks and
        // typed keys reach it.
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        startTraining(fx);
        // The queued draws are taken by the next click on the new-operation button, so {0, 5, 2}
        // shows "5 + 2 = ".
        fx.draws = {0, 5, 2};
        QTest::mouseClick(w.PBStartExec, Qt::LeftButton);
        QCOMPARE(w.STQuestion->text(), QString("5 + 2 = "));
        QCOMPARE(QApplication::focusWidget(), w.EFResult);
        QTest::keyClicks(QApplication::focusWidget(), "8");
        QCOMPARE(actionButtons(w), QString("v"));
        QTest::mouseClick(w.PBStartVerif, Qt::LeftButton);
        QCOMPARE(actionButtons(w), QString("Tn"));
        QCOMPARE(QApplication::focusWidget(), w.EFResult);
        // Return gives up.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w.EFAppreciation->text(), QString("7 was the good answer !"));
        QCOMPARE(actionButtons(w), QString("e"));
        // Return draws, whatever has the focus.
        w.PPLangage->setFocus();
        fx.draws = {0, 6, 3};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(w.STQuestion->text(), QString("6 + 3 = "));
        QCOMPARE(QApplication::focusWidget(), w.EFResult);
        QTest::keyClicks(QApplication::focusWidget(), "9");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w.EFAppreciation->text(), QString("Congratulations !"));
        QCOMPARE(w.series.NbrOps, 2);
        // None of the four action buttons takes focus, which is what keeps the keyboard in the
        // answer field after a mouse click.
        for (const QPushButton* b : {w.PBStartExec, w.PBStartVerif, w.PBTryAgain, w.PBNoTryAgain})
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    }

    // The result dialog has OK only: Escape leaves it up, Return presses OK.
    void resultDialogKeys()
    {
        ExerciseFixture fx;
        BilanDlg& bilan = BilanDlg::Instance();
        bilan.show();
        bilan.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&bilan));
        // Escape leaves the dialog up because it has only OK; Return presses OK and hides it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(bilan.isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!bilan.isVisible());
    }

    // With no operation open the answer field takes no check, and a check
    // asked all the same changes nothing.
    void noCheckWithoutAnOperation()
    {
        ExerciseFixture fx;
        MW& w = fx.window();
        startTraining(fx);
        fx.Draw(0, 5, 2);
        fx.Answer("7");
        // The records are copied before the direct calls, so any record those calls add would show
        // as a difference.
        const QStringList records = w.series.Exercices;
        w.EFResult->setText("7");
        QCOMPARE(actionButtons(w), QString("e"));
        // The slots are called directly because no check button is offered once the operation is
        // answered. Each call must leave the counts, the records and the typed text as they were.
        w.PBStartVerif_Action();
        w.PBTryAgain_Action();
        w.PBNoTryAgain_Action();
        QCOMPARE(w.series.NbrOps, 1);
        QCOMPARE(w.series.Exercices, records);
        QCOMPARE(w.NbrOp->text(), QString("1"));
        QCOMPARE(w.EFResult->text(), QString("7"));
    }

    // The series ends with its last operation: the result dialog, then the
    // reset; the new-operation button stays offered in training mode.
    void endOfSeries_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("one operation") << 1 << "After 1 operations, your average is :20.0/20";
        QTest::newRow("two operations") << 2 << "After 2 operations, your average is :20.0/20";
    }
    void endOfSeries()
    {
        QFETCH(int, length);
        QFETCH(QString, sentence);
        ExerciseFixture fx;
        MW& w = fx.window();
        // InitStudent takes the new series length from the settings, so it must come after the
        // assignment.
        App::state().NbrMaxEssais = length;
        w.InitStudent();
        startTraining(fx);
        w.RBMoyenne->click();
        QString shownSentence;
        // The action that reads the sentence is queued only before the last answer, so it runs for
        // the result dialog that closes the series. The sentence is read inside the action, before
        // OK is pressed.
        for (int i = 0; i < length; ++i) {
            if (i == length - 1)
                fx.dialogs.actions << [&](QDialog& d) {
                    shownSentence = BilanDlg::Instance().STBilan->text();
                    Act::PressOk()(d);
                };
            fx.Draw(0, 5, 2);
            fx.Answer("7");
        }
        QCOMPARE(fx.dialogs.shown, QStringList{"BilanDlg"});
        QCOMPARE(shownSentence, sentence);
        // After OK the series is reset: the counters are cleared, the level goes back to beginner
        // with the other levels enabled again, the exercise timer is stopped, the blink runs and
        // the graph is empty.
        QVERIFY(!w.TimerExe.isActive());
        QCOMPARE(w.NbrOp->text(), QString("0"));
        QCOMPARE(w.STMoyenne->text(), QString("?"));
        QVERIFY(w.RBBasse->isChecked() && w.RBMoyenne->isEnabled());
        QCOMPARE(w.series.DifficultyLevel, 0);
        QCOMPARE(actionButtons(w), QString("e"));
        QVERIFY(w.TimerBlink.isActive());
        QVERIFY(w.Cnvs->Steps().isEmpty());
    }

    // One mark, one text: 2.2 points over 16 operations and 6.6 over 48 are
    // both 2.75 out of 20, shown 02.8 in the window, in the record and in the
    // result sentence (the last operation, right at once, brings a point).
    void exactHalfShownOneWay_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("pointsBefore");
        QTest::newRow("2.2 over 16") << 16 << 1.2;
        QTest::newRow("6.6 over 48") << 48 << 5.6;
    }
    void exactHalfShownOneWay()
    {
        QFETCH(int, length);
        QFETCH(double, pointsBefore);
        ExerciseFixture fx;
        MW& w = fx.window();
        App::state().NbrMaxEssais = length;
        w.InitStudent();
        startTraining(fx);
        // Points and operations are preset so that one right answer ends the series. For 16
        // operations, 1.2 + 1 = 2.2 points give 2.2 / 16 × 20 = 2.75; for 48 operations, 5.6 + 1 =
        // 6.6 points give the same mark.
        w.series.NbrPoints = pointsBefore;
        w.series.NbrOps = length - 1;
        QString shownMark, sentence, record;
        // The mark, the sentence and the record are captured while the result dialog is up, before
        // OK resets the window.
        fx.dialogs.actions << [&](QDialog& d) {
            shownMark = w.STMoyenne->text();
            sentence = BilanDlg::Instance().STBilan->text();
            record = w.series.Records().last();
            Act::PressOk()(d);
        };
        fx.Draw(0, 5, 2);
        fx.Answer("7");
        QCOMPARE(shownMark, QString("02.8"));
        QCOMPARE(ResultsFile::Field(record, ResultsFile::Record::Mark).toString(), QString("02.8"));
        // The window and the record show "02.8" with two whole digits, while the sentence shows
        // "2.8".
        QCOMPARE(sentence, QStringLiteral("After %1 operations, your average is :2.8/20").arg(length));
    }

    void stop_data()
    {
        QTest::addColumn<int>("answered");
        QTest::newRow("three answered") << 3;
        QTest::newRow("none answered") << 0;
    }
    void stop()
    {
        QFETCH(int, answered);
        ExerciseFixture fx;
        MW& w = fx.window();
        startTraining(fx);
        for (int i = 0; i < answered; ++i) {
            fx.Draw(0, 5, 2);
            fx.Answer("7");
        }
        // An operation is left open before Stop and is not counted. Three right answers therefore
        // give "After 3 operations", and no answer gives no result dialog.
        fx.Draw(0, 4, 2);
        w.STStudentName->setText("Anna Dupont");
        w.BBStop->click();
        QCOMPARE(fx.dialogs.shown.size(), answered > 0 ? 1 : 0);
        if (answered > 0)
            QCOMPARE(BilanDlg::Instance().STBilan->text(), QString("After 3 operations, your average is :20.0/20"));
        // After Stop no operation is counted, no action button is offered, the answer field is
        // black again and the next-pupil button blinks.
        QCOMPARE(w.series.NbrOps, 0);
        QVERIFY(w.STStudentName->text().isEmpty());
        QVERIFY(w.TimerBlink.isActive());
        QCOMPARE(actionButtons(w), QString());
        QCOMPARE(textColour(w.EFResult), QColor(0, 0, 0));
    }

    void levels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("addMax");
        QTest::addColumn<int>("divMax");
        QTest::newRow("beginner") << 0 << 20 << 10;
        QTest::newRow("standard") << 1 << 30 << 20;
        QTest::newRow("expert") << 2 << 40 << 30;
    }
    void levels()
    {
        QFETCH(int, level);
        QFETCH(int, addMax);
        QFETCH(int, divMax);
        // Each level button sets the level, the decrement, and the addition and division limits
        // listed in the rows; for example, level 1 gives 30 and 20.
        ExerciseFixture fx(1);
        MW& w = fx.window();
        w.show();
        QRadioButton* const buttons[] = {w.RBBasse, w.RBMoyenne, w.RBElevee};
        buttons[level]->click();
        QCOMPARE(w.series.DifficultyLevel, level);
        QCOMPARE(w.series.Decrement, level);
        QCOMPARE(w.series.AddMax, addMax);
        QCOMPARE(w.series.DivMax, divMax);
        QCOMPARE(w.series.Difficulty, buttons[level]->text());
        QCOMPARE(w.focusWidget(), w.EFResult);
        // The caption chosen is kept when the language changes.
        const QString caption = w.series.Difficulty;
        // Changing to French keeps the level caption in the language it was chosen in.
        w.PPLangage_Change(1);
        QCOMPARE(w.series.Difficulty, caption);
    }

    // The next-pupil button blinks between its plain picture and the one
    // with the word of the language.
    void blinking_data() { LanguageRows(); }
    void blinking()
    {
        QFETCH(int, langage);
        ExerciseFixture fx(langage);
        MW& w = fx.window();
        // Each call flips the picture. The first call shows the word of the row's language and
        // sets IconeOn; the second goes back to the plain picture.
        w.TimerBlink_Action();
        QVERIFY(w.IconeOn);
        QCOMPARE(image(w.BBSuivant->icon()), image(Pictures::IconGoText128x128(langage)));
        w.TimerBlink_Action();
        QCOMPARE(image(w.BBSuivant->icon()), image(Pictures::IconGo128x128()));
    }

    void languagePopup()
    {
        ExerciseFixture fx;
        MW& w = fx.window();
        // The popup index is set and the slot is called with the same index. Index 2 gives
        // language 1, French, and item 1 reads "Anglais", so language n sits at item n + 1.
        w.PPLangage->setCurrentIndex(2);
        w.PPLangage_Change(2);
        QCOMPARE(SabirBasic::state().Langage, 1);
        QCOMPARE(w.STNbrOps->text(), QString::fromUtf8("Nombre d'opérations:"));
        QCOMPARE(w.STLangage->text(), QString("Choix du langage"));
        QCOMPARE(w.PPLangage->itemText(1), QString("Anglais"));
        QCOMPARE(w.PPLangage->currentIndex(), 2);
        // The mode button keeps its caption until the next reset.
        QCOMPARE(w.PBEntrainement->text(), QString("Training Mode "));
        w.InitStudent();
        QCOMPARE(w.PBEntrainement->text(), QString("Mode Entrainement"));
    }

    // The graph keeps the segments of the series across repaints and takes
    // the number of columns of the settings, 10 when they hold less than 1.
    void graph()
    {
        ExerciseFixture fx;
        MW& w = fx.window();
        // A series length of 0 falls back to 10 columns in the graph.
        App::state().NbrMaxEssais = 0;
        w.InitStudent();
        QCOMPARE(w.Cnvs->Columns(), 10);
        startTraining(fx);
        fx.Draw(0, 5, 2);
        fx.Answer("7");
        // A repaint keeps the step drawn for the answered operation. The grabbed picture is then
        // checked at two points of its top row: red near the left, blue further right.
        w.Cnvs->repaint();
        QCOMPARE(w.Cnvs->Steps().size(), 1);
        const QImage drawn = w.Cnvs->grab().toImage();
        QCOMPARE(drawn.pixelColor(20, 0), QColor(255, 0, 0));
        QCOMPARE(drawn.pixelColor(200, 0), QColor(0, 0, 255));
    }

    // Pictures of the window in the middle of a series, in the three languages.
    void snapshots_data() { LanguageRows(); }
    void snapshots()
    {
        QFETCH(int, langage);
        ExerciseFixture fx(langage);
        MW& w = fx.window();
        w.show();
        startTraining(fx);
        w.RBMoyenne->click();
        // In each row the first number picks the operation, going by the texts and answers used in
        // these tests: 0 is addition, 1 subtraction, 2 multiplication and 3 division. With the
        // answers given, 9 - 4 answered 3 is the wrong one.
        const int ops[][3] = {{0, 12, 7}, {2, 6, 4}, {1, 9, 4}, {3, 3, 7}};
        const char* answers[] = {"19", "24", "3", "7"};
        for (int i = 0; i < 4; ++i) {
            fx.Draw(ops[i][0], ops[i][1], ops[i][2]);
            fx.Answer(answers[i]);
            // When give-up is enabled, clicking it closes the wrong operation so that the next
            // draw opens a fresh one.
            if (w.PBNoTryAgain->isEnabled())
                w.PBNoTryAgain->click();
        }
        // The fifth operation, 15 + 8, is answered 22 and checked. The picture therefore shows a
        // wrong answer still open, while only four operations are counted.
        fx.Draw(0, 15, 8);
        w.EFResult->setText("22");
        w.PBStartVerif->click();
        QCOMPARE(w.series.NbrOps, 4);
        Snapshot(&w, QStringLiteral("ExerciseMW-series-%1").arg(QTest::currentDataTag()));
    }
};

QTEST_MAIN(TestExerciseWindow)
#include "tst_exercisewindow.moc"
