#pragma once
// A private home folder for one test: the user's Documents and Preferences
// folders lie inside it while the object lives.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TestHome {
public:
    TestHome();
    ~TestHome();
    QString Documents() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
};
