// The toolkit's own texts in the program's language: the standard buttons of
// the real message boxes and the real open dialog, switched by the language
// routine at run time. Qt's translations come from the Debian package
// qt6-translations-l10n, which suite.sh installs.
#include "core/TextTable.h"
#include "core/ToolkitTexts.h"
#include "testsupport/TestProgram.h"
#include "testsupport/TestSupport.h"
#include "widgets/Dialogs.h"
#include "widgets/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

// Runs look on the first modal window of type W that opens while ask runs,
// then closes it with Escape; false when none opened.
template <class W>
bool lookAtModal(const std::function<void()>& ask, const std::function<void(W&)>& look)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!window || seen)
            return;
        seen = true;
        look(*window);
        QTest::keyClick(window, Qt::Key_Escape);
    });
    poll.start();
    ask();
    return seen;
}

// The captions of a box's buttons without their shortcut marks, sorted.
QStringList captions(const QList<QAbstractButton*>& buttons)
{
    QStringList out;
    for (const QAbstractButton* b : buttons)
        out << QString(b->text()).remove(QLatin1Char('&'));
    std::sort(out.begin(), out.end());
    return out;
}

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

class TestToolkitTexts : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ResetAll();
        for (int langage : {1, 2}) {
            const QString file = QDir(ToolkitTexts::Folder()).filePath(ToolkitTexts::FileName(langage));
            QVERIFY2(QFile::exists(file), qPrintable("Qt's translation " + file
                                                     + " is missing: ./suite.sh installs "
                                                       "it (Debian package qt6-translations-l10n)"));
        }
    }
    void cleanup() { ResetAll(); }

    void fileNames()
    {
        QCOMPARE(ToolkitTexts::FileName(0), QString());
        QCOMPARE(ToolkitTexts::FileName(1), QString("qtbase_fr.qm"));
        QCOMPARE(ToolkitTexts::FileName(2), QString("qtbase_de.qm"));
        QCOMPARE(ToolkitTexts::FileName(Langages::Count), QString());
    }

    // The standard buttons of a real box, by its flags, in each language.
    void messageBoxButtons_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("en Yes No Cancel") << 0 << 51 << QStringList{"Yes", "No", "Cancel"};
        QTest::newRow("fr Yes No Cancel") << 1 << 51 << QStringList{"Oui", "Non", "Annuler"};
        QTest::newRow("de Yes No Cancel") << 2 << 51 << QStringList{"Ja", "Nein", "Abbrechen"};
        QTest::newRow("fr Yes No") << 1 << 52 << QStringList{"Oui", "Non"};
        QTest::newRow("de Yes No") << 2 << 52 << QStringList{"Ja", "Nein"};
        QTest::newRow("fr OK Cancel") << 1 << 1 << QStringList{"OK", "Annuler"};
        QTest::newRow("de OK Cancel") << 2 << 1 << QStringList{"OK", "Abbrechen"};
        QTest::newRow("fr Retry Cancel") << 1 << 5 << QStringList{QString::fromUtf8("Réessayer"), "Annuler"};
        QTest::newRow("de Abort Retry Ignore") << 2 << 2 << QStringList{"Abbrechen", "Wiederholen", "Ignorieren"};
    }
    void messageBoxButtons()
    {
        QFETCH(int, langage);
        QFETCH(int, flags);
        QFETCH(QStringList, buttons);
        TestProgram program;
        ApplyLangage(langage);
        QStringList shown;
        QVERIFY(lookAtModal<QMessageBox>([&] { MsgBox("Question", flags, "Title"); },
                                         [&](QMessageBox& box) { shown = captions(box.buttons()); }));
        QCOMPARE(shown, sorted(buttons));
    }

    // A box answers by its button, whatever the caption reads.
    void messageBoxAnswersInFrench()
    {
        TestProgram program;
        ApplyLangage(1);
        int answer = 0;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            seen = box != nullptr;
            if (box)
                box->button(QMessageBox::No)->click();
        });
        answer = MsgBox("Question", 51, "Title");
        QVERIFY(seen);
        QCOMPARE(answer, int(MessageBoxes::NoPressed));
    }

    // The language changed at run time switches the toolkit's texts too.
    void switchedAtRunTime()
    {
        TestProgram program;
        const auto yesNo = [] {
            QStringList shown;
            lookAtModal<QMessageBox>([] { MsgBox("Question", 52, "Title"); },
                                     [&](QMessageBox& box) { shown = captions(box.buttons()); });
            return shown;
        };
        ApplyLangage(1);
        QCOMPARE(yesNo(), sorted({"Oui", "Non"}));
        ApplyLangage(2);
        QCOMPARE(yesNo(), sorted({"Ja", "Nein"}));
        // A language outside the three changes nothing.
        ApplyLangage(7);
        QCOMPARE(yesNo(), sorted({"Ja", "Nein"}));
        ApplyLangage(0);
        QCOMPARE(yesNo(), sorted({"Yes", "No"}));
    }

    // The real open dialog: the toolkit's own, its action button reading
    // the caption given, its cancel button the toolkit's in the language.
    void openDialogCaption_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("en") << 0 << "Select"
                            << "Cancel";
        QTest::newRow("fr") << 1 << QString::fromUtf8("Sélectionner") << "Annuler";
        QTest::newRow("de") << 2 << QString::fromUtf8("Wählen Sie") << "Abbrechen";
    }
    void openDialogCaption()
    {
        QFETCH(int, langage);
        QFETCH(QString, action);
        QFETCH(QString, cancel);
        TestProgram program;
        ApplyLangage(langage);
        QTemporaryDir folder;
        QString label, accept, reject;
        bool native = true;
        QString chosen = "not asked";
        QVERIFY(lookAtModal<QFileDialog>(
            [&] { chosen = FileDialogs::GetOpenFile("Title", folder.path(), "Class lists (*.orv)", action); },
            [&](QFileDialog& dialog) {
                native = !dialog.testOption(QFileDialog::DontUseNativeDialog);
                label = dialog.labelText(QFileDialog::Accept);
                const auto* buttons = dialog.findChild<QDialogButtonBox*>();
                if (!buttons)
                    return;
                if (const QPushButton* b = buttons->button(QDialogButtonBox::Open))
                    accept = b->text();
                if (const QPushButton* b = buttons->button(QDialogButtonBox::Cancel))
                    reject = QString(b->text()).remove(QLatin1Char('&'));
            }));
        QVERIFY(!native);
        QCOMPARE(label, action);
        QCOMPARE(accept, action);
        QCOMPARE(reject, cancel);
        QCOMPARE(chosen, QString());
    }
};

QTEST_MAIN(TestToolkitTexts)
#include "tst_toolkittexts.moc"
