/*
 * Holds the application object, its single-document template, the message loop and a profile kept
 * as a file in the user's configuration folder. The constructor registers the object globally and
 * routes ID_APP_EXIT to closing the main window. ProcessShellCommand and OnFileNew make the
 * document, its frame and its view through the template's OpenDocumentFile. Run loops until the
 * main window is gone, then calls ExitInstance, which writes the recent-file list back. The print
 * dialogs read and update one printer setup held here.
 */
#include "CWinApp.h"

#include "CDocument.h"
#include "CFrameWnd.h"
#include "CPrintDialog.h"
#include "FrameworkIds.h"
#include "Prompts.h"
#include "ProfileFile.h"
#include "UserConfigFolder.h"
#include "WToI.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Each CWinApp constructor sets this, so the last one made wins; only that object's destructor
// clears it.
CWinApp* g_app = nullptr;
// Whether Run's message loop is running. A quit asked for outside it would make every later
// loop, a modal dialog's included, end at once.
bool g_running = false;

} // namespace

CWinApp* AfxGetApp()
{
    return g_app;
}

QString AfxGetAppName()
{
    return g_app ? g_app->m_pszAppName : QString();
}

CWnd* AfxGetMainWnd()
{
    return g_app ? g_app->m_pMainWnd : nullptr;
}

void PostQuitMessage(int exitCode)
{
    if (g_running) QCoreApplication::exit(exitCode);
}

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
    const CRuntimeClass* viewClass)
    : m_resourceId(resourceId)
    , m_documentClass(documentClass)
    , m_frameClass(frameClass)
    , m_viewClass(viewClass)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // The frame and its views go before the document they show.
    if (IsWindow(m_frame)) m_frame->DestroyWindow();
}

// The document is made once and reused by later calls. A frame is made only while none is alive.
// An object of the wrong class is deleted and null is returned.
CDocument* CSingleDocTemplate::OpenDocumentFile(const QString* path)
{
    if (!m_document) {
        CObject* object = m_documentClass ? m_documentClass->CreateObject() : nullptr;
        auto* document = dynamic_cast<CDocument*>(object);
        if (!document) {
            delete object;
            return nullptr;
        }
        m_document.reset(document);
    }
    const bool firstFrame = !IsWindow(m_frame);
    if (firstFrame) {
        CObject* object = m_frameClass ? m_frameClass->CreateObject() : nullptr;
        auto* frame = dynamic_cast<CFrameWnd*>(object);
        if (!frame) {
            delete object;
            return nullptr;
        }
        CCreateContext context { m_viewClass, m_document.get() };
        if (!frame->LoadFrame(m_resourceId, WS_OVERLAPPEDWINDOW, nullptr, &context)) {
            delete frame;
            return nullptr;
        }
        // The frame deletes itself when destroyed; the template keeps only a raw pointer and
        // checks it with IsWindow.
        frame->SetAutoDelete(true);
        m_frame = frame;
        // The first frame made becomes the main window unless one is already set.
        if (CWinApp* app = AfxGetApp(); app && !app->m_pMainWnd) app->m_pMainWnd = frame;
    }
    const bool opened = path ? m_document->OnOpenDocument(*path) : m_document->OnNewDocument();
    // A failed open or new keeps the document and the frame but returns null, so no path is
    // recorded and the initial update is skipped.
    if (!opened) return nullptr;
    if (path) {
        m_document->SetPathName(*path);
        if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(*path);
    }
    // Only a freshly made frame gets the initial update, after the document has its content.
    if (firstFrame) m_frame->InitialUpdateFrame(m_document.get(), false);
    return m_document.get();
}

CWinApp::CWinApp()
{
    g_app = this;
    OnCommand(ID_APP_EXIT, [this] { OnAppExit(); });
}

CWinApp::~CWinApp()
{
    // The template, and with it the frame, goes while AfxGetApp still answers this object.
    m_template.reset();
    if (g_app == this) g_app = nullptr;
}

bool CWinApp::InitInstance()
{
    return true;
}

int CWinApp::ExitInstance()
{
    // The profile is a convenience: a failure to keep it is not the operator's concern.
    SaveStdProfileSettings();
    return 0;
}

bool CWinApp::OnIdle(long)
{
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd); IsWindow(frame)) frame->UpdateControlBars();
    // It never asks for more idle work.
    return false;
}

void CWinApp::SetRegistryKey(const QString& key)
{
    m_registryKey = key;
}

QString CWinApp::ProfilePath() const
{
    const QString folder = UserConfigFolder();
    if (folder.isEmpty()) return QString();
    // Example: key "K" and name "App" give <folder>/K/App.ini; no key gives <folder>/App.ini; an
    // empty name gives Application.ini.
    const QString name = (m_pszAppName.isEmpty() ? QStringLiteral("Application") : m_pszAppName) + QStringLiteral(".ini");
    return m_registryKey.isEmpty() ? folder + u'/' + name : folder + u'/' + m_registryKey + u'/' + name;
}

void CWinApp::LoadStdProfileSettings(UINT maxMRU)
{
    // From here on the list exists even with no profile, empty in that case.
    m_recentFiles = std::make_unique<CRecentFileList>(QStringLiteral("Recent File List"), static_cast<int>(maxMRU));
    const QString profile = ProfilePath();
    if (!profile.isEmpty()) m_recentFiles->ReadList(profile);
}

bool CWinApp::SaveStdProfileSettings() const
{
    const QString profile = ProfilePath();
    if (!m_recentFiles || profile.isEmpty()) return false;
    // The profile's folder, including the key's subfolder, is created first.
    if (!QDir().mkpath(QFileInfo(profile).absolutePath())) return false;
    return m_recentFiles->WriteList(profile);
}

void CWinApp::AddToRecentFileList(const QString& path)
{
    if (m_recentFiles) m_recentFiles->Add(path);
}

UINT CWinApp::GetProfileInt(const QString& section, const QString& entry, int defaultValue) const
{
    const QString profile = ProfilePath();
    const std::optional<QString> value = profile.isEmpty() ? std::nullopt : ProfileFile::ReadValue(profile, section, entry);
    // A found value goes through WToI; a negative default comes back wrapped into UINT's range.
    return static_cast<UINT>(value ? WToI(*value) : defaultValue);
}

bool CWinApp::WriteProfileInt(const QString& section, const QString& entry, int value)
{
    const QString profile = ProfilePath();
    if (profile.isEmpty() || !QDir().mkpath(QFileInfo(profile).absolutePath())) return false;
    return ProfileFile::WriteValue(profile, section, entry, QString::number(value));
}

int CWinApp::Run()
{
    int code = 0;
    // Without a main window no loop runs, and ExitInstance follows at once.
    if (m_pMainWnd) {
        g_running = true;
        code = QApplication::exec();
        g_running = false;
    }
    const int exitCode = ExitInstance();
    // A nonzero loop code wins: PostQuitMessage(3) gives 3 whatever ExitInstance answers, and a
    // loop code of 0 gives ExitInstance's.
    return code != 0 ? code : exitCode;
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* docTemplate)
{
    m_template.reset(docTemplate);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const
{
    ParseArguments(QCoreApplication::arguments(), info);
}

void CWinApp::ParseArguments(const QStringList& arguments, CCommandLineInfo& info)
{
    // Index 0, the program's name, is skipped. Example: "app -v a.txt b.txt" opens a.txt and
    // ignores b.txt. With no non-option argument, info is left as it was.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.startsWith('-')) continue;
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
        info.m_strFileName = argument;
        return;
    }
}

bool CWinApp::ProcessShellCommand(const CCommandLineInfo& info)
{
    if (!m_template) return false;
    // This answers false without a template or when opening fails.
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen) return m_template->OpenDocumentFile(&info.m_strFileName) != nullptr;
    return m_template->OpenDocumentFile(nullptr) != nullptr;
}

void CWinApp::OnFileNew()
{
    if (m_template) m_template->OpenDocumentFile(nullptr);
}

void CWinApp::OnFilePrintSetup()
{
    CPrintDialog dialog(true);
    DoPrintDialog(&dialog);
}

int CWinApp::DoPrintDialog(CPrintDialog* dialog)
{
    // The dialog starts from the stored setup; only IDOK replaces it, so a cancelled dialog
    // changes nothing.
    dialog->SetPrinterSetup(m_printerSetup);
    const int answer = dialog->DoModal();
    if (answer == IDOK) m_printerSetup = dialog->GetPrinterSetup();
    return answer;
}

void CWinApp::OnAppExit()
{
    // Posted: the frame is still carrying out this command and must not go away under it.
    if (IsWindow(m_pMainWnd)) m_pMainWnd->PostMessage(WM_CLOSE);
}
