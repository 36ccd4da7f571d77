// Making a list private or public, and changing its password.
#include "AListModule.h"
#include "App.h"
#include "ClassListFile.h"
#include "ClassListFixture.h"
#include "CryptModule.h"
#include "ListDocument.h"
#include "ListPrivacy.h"
#include "PswAnswers.h"
#include "PswDlg.h"

#include <QFile>
#include <QTest>

namespace {

// True when the list saved now opens with password.
bool savedUnder(const QString& password)
{
    QList<TRecord> records = AListModule::state().MyRecord;
    ClassListFile::Reader reader(ClassListFile::Write(records, true));
    reader.ReadHeader();
    reader.ReadMarker();
    return reader.TryPassword(password);
}

} // namespace

class TestListPrivacy : public QObject {
    Q_OBJECT
private slots:
    void newListBecomesPrivateAndPublicAgain()
    {
        ClassListFixture fx;
        fx.dialogs.actions = {PswAnswers::Define("tulipe")};
        ListDocument::DoPublicPrivate();
        QCOMPARE(PswDlg::Instance().windowTitle(), QString("New password"));
        QVERIFY(AListModule::state().CryptageActif);
        QCOMPARE(HeldPassword(), QString("tulipe"));
        QVERIFY(App::state().SomeThingHasChanged);
        QVERIFY(savedUnder("tulipe"));

        App::state().SomeThingHasChanged = false;
        ListDocument::DoPublicPrivate();
        QVERIFY(fx.boxes.shown.isEmpty());
        QVERIFY(!AListModule::state().CryptageActif);
        QVERIFY(CryptModule::state().CurrentPassWord->Str.isEmpty());
        QVERIFY(App::state().SomeThingHasChanged);
    }

    void cancelledPasswordLeavesThePublicListChanged()
    {
        ClassListFixture fx;
        fx.dialogs.actions = {PswAnswers::Cancel()};
        ListDocument::DoPublicPrivate();
        QVERIFY(!AListModule::state().CryptageActif);
        QVERIFY(App::state().SomeThingHasChanged);
        QVERIFY(CryptModule::state().CurrentPassWord->Str.isEmpty());
    }

    void listFromAPrivateFileAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("madePublic");
        QTest::newRow("no") << int(MessageBoxes::NoPressed) << false;
        QTest::newRow("yes") << int(MessageBoxes::YesPressed) << true;
    }
    void listFromAPrivateFileAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, madePublic);
        ClassListFixture fx;
        fx.dialogs.actions = {PswAnswers::Define("tulipe")};
        ListDocument::DoNewPassWord();
        App::state().SomeThingHasChanged = false;
        ListDocument::state().fileWasCrypted = true;
        fx.boxes.answers = {answer};
        ListDocument::DoPublicPrivate();
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text, QString("The file is crypted, do you want really make the files public ?"));
        QCOMPARE(fx.boxes.shown[0].flags, MessageBoxes::kCautionYesNo);
        QCOMPARE(fx.boxes.shown[0].title, QString("Warning!"));
        QCOMPARE(AListModule::state().CryptageActif, !madePublic);
        QCOMPARE(App::state().SomeThingHasChanged, madePublic);
        QCOMPARE(HeldPassword(), QString(madePublic ? "" : "tulipe"));
        QVERIFY(ListDocument::state().fileWasCrypted);
    }

    void changePassword()
    {
        ClassListFixture fx;
        fx.dialogs.actions = {PswAnswers::Define("old")};
        ListDocument::DoNewPassWord();
        App::state().SomeThingHasChanged = false;

        fx.dialogs.actions = {[](QDialog& d) {
            auto& dlg = static_cast<PswDlg&>(d);
            dlg.EFPswOld->setText("wrong");
            dlg.PBPswOkOld->click();
            PswAnswers::Cancel()(d);
        }};
        ListDocument::DoChangePsw();
        QCOMPARE(PswDlg::Instance().windowTitle(), QString("Password change"));
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(HeldPassword(), QString("old"));
        QVERIFY(!App::state().SomeThingHasChanged);
        QVERIFY(savedUnder("old"));

        fx.dialogs.actions = {[](QDialog& d) {
            auto& dlg = static_cast<PswDlg&>(d);
            dlg.EFPswOld->setText("OLD");
            dlg.PBPswOkOld->click();
            PswAnswers::Define("new")(d);
        }};
        ListDocument::DoChangePsw();
        QCOMPARE(HeldPassword(), QString("new"));
        QVERIFY(App::state().SomeThingHasChanged);
        QVERIFY(savedUnder("new"));
        QVERIFY(!savedUnder("old"));
    }

    // A public list that still holds a list password (its private box was
    // unticked in the properties) becomes private under that password.
    void publicListHoldingAPasswordGoesPrivateUnderIt()
    {
        ClassListFixture fx;
        fx.AddPupil("Martin", "Léa");
        CryptModule::state().CurrentPassWord->SetText("tulipe");
        CryptModule::state().CurrentPassWord->HidePsw();
        ListDocument::DoPublicPrivate();
        QVERIFY(fx.dialogs.shown.isEmpty());
        QVERIFY(AListModule::state().CryptageActif);
        QVERIFY(App::state().SomeThingHasChanged);
        QVERIFY(savedUnder("tulipe"));
    }
};

QTEST_MAIN(TestListPrivacy)
#include "tst_listprivacy.moc"
