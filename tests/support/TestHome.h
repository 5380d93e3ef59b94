#pragma once

#include <QTemporaryDir>

#include <sys/types.h>

// A home of the test process's own, made before the tests run, so that what programs keep there
// (the profile, above all) is never shared with tests running in parallel. It is removed when
// the process that made it ends, by a return from main() or by exit() from a test's child that
// runs the editor as a program, never by a forked copy of that process.
class TestHome
{
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    // False, with the reason in `Error`, when no home could be made.
    bool IsValid() const { return m_folder.isValid(); }
    QString Error() const { return m_folder.errorString(); }

private:
    QTemporaryDir m_folder;
    pid_t m_owner;
};
