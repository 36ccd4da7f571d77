/*
 * Points HOME at a temporary folder for the object's life, with a Documents folder made in it, and
 * puts back the previous HOME when destroyed.
 */
#include "testsupport/TestHome.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

TestHome::TestHome() : m_oldHome(qgetenv("HOME"))
{
    QStandardPaths::setTestModeEnabled(true);
    // Unsetting XDG_CONFIG_HOME lets the configuration paths follow the new HOME.
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    QDir().mkpath(Documents());
}

TestHome::~TestHome() { qputenv("HOME", m_oldHome); }

QString TestHome::Documents() const { return QDir(m_dir.path()).filePath(QStringLiteral("Documents")); }
