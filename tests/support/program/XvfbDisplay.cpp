/*
 * Starts a private Xvfb server unless Qt already runs on xcb, reads back the display number it
 * chose, and points DISPLAY and QT_QPA_PLATFORM at it. The constructor saves both variables first.
 * Only when the server is running does it keep a closure that restores them. The destructor runs
 * that closure, then stops the server: first with terminate, and with kill if it lingers.
 */
#include "XvfbDisplay.h"

#include <QGuiApplication>
#include <QStandardPaths>

#include <optional>

namespace {

constexpr int kStartMilliseconds = 10000;
constexpr int kStopMilliseconds = 5000;

// Puts a variable of the environment back as it was, unset included.
void Restore(const char* name, const std::optional<QByteArray>& value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

// Gives nullopt for an unset variable and the value, possibly empty, for a set one.
std::optional<QByteArray> Variable(const char* name)
{
    if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
    return qgetenv(name);
}

} // namespace

XvfbDisplay::XvfbDisplay()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) return;
    const std::optional<QByteArray> display = Variable("DISPLAY");
    const std::optional<QByteArray> platform = Variable("QT_QPA_PLATFORM");
    Start();
    // Start changes the variables only after it has read a display number.
    if (!IsRunning()) return;
    m_restoreEnvironment = [display, platform] {
        Restore("DISPLAY", display);
        Restore("QT_QPA_PLATFORM", platform);
    };
}

void XvfbDisplay::Start()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        m_error = QStringLiteral("Xvfb is not installed (scripts/setup installs it)");
        return;
    }
    // The server writes the number of the display it took to its output once it accepts clients.
    m_server.start(program,
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
            QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24") });
    QByteArray number;
    // Reads until a whole line has arrived or 10 seconds pass with no output, since the number may
    // come in pieces.
    while (!number.endsWith('\n') && m_server.waitForReadyRead(kStartMilliseconds))
        number += m_server.readAllStandardOutput();
    bool isNumber = false;
    number.trimmed().toInt(&isNumber);
    if (!isNumber) {
        m_error = QStringLiteral("Xvfb did not start: %1 %2")
                      .arg(m_server.errorString(), QString::fromLocal8Bit(m_server.readAllStandardError()).trimmed());
        // Kills and reaps the server so that no Xvfb outlives a failed start.
        m_server.kill();
        m_server.waitForFinished(kStopMilliseconds);
        return;
    }
    // For example, output "99\n" gives DISPLAY=:99.
    qputenv("DISPLAY", ":" + number.trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

XvfbDisplay::~XvfbDisplay()
{
    if (m_restoreEnvironment) m_restoreEnvironment();
    if (m_server.state() == QProcess::NotRunning) return;
    // kill follows only if the server has not exited within 5 seconds of terminate.
    m_server.terminate();
    if (!m_server.waitForFinished(kStopMilliseconds)) {
        m_server.kill();
        m_server.waitForFinished(kStopMilliseconds);
    }
}
