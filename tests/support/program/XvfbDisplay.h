#pragma once

#include <QProcess>
#include <QString>

#include <functional>

// A virtual X server (Xvfb) of the test's own, on a display that the server picks free. While it
// lives, the programs and death-test children that the test starts reach it: the environment they
// inherit names it and the toolkit's X11 platform. Such a child runs the test again up to its
// death-test statement, already on an X server: there this starts nothing and stands for it.
class XvfbDisplay
{
public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool IsRunning() const { return m_error.isEmpty(); }
    // Why no server runs.
    QString Error() const { return m_error; }

private:
    void Start();

    QProcess m_server;
    QString m_error;
    std::function<void()> m_restoreEnvironment;
};
