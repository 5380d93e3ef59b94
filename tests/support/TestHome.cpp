/*
 * Makes a temporary folder and points HOME at it. Only the process whose id was recorded at
 * construction removes the folder.
 */
#include "TestHome.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

TestHome::TestHome()
    : m_folder(QDir::tempPath() + QStringLiteral("/dravix-test-home-XXXXXX"))
    , m_owner(::getpid())
{
    m_folder.setAutoRemove(false);
    if (m_folder.isValid()) qputenv("HOME", QFile::encodeName(m_folder.path()));
}

TestHome::~TestHome()
{
    if (m_folder.isValid() && ::getpid() == m_owner) m_folder.remove();
}
