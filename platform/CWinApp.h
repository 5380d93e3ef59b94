#pragma once

#include "CCmdTarget.h"
#include "CRecentFileList.h"
#include "Cursors.h"
#include "PrinterSetup.h"

#include <QString>
#include <QStringList>

#include <memory>

class CDocument;
class CFrameWnd;
class CPrintDialog;
class CWnd;
struct CRuntimeClass;

// Binds a document class, a frame class and a view class: File New makes the one document of a
// single-document program (on the first call) and the frame that shows it, then starts a new
// document.
class CSingleDocTemplate
{
public:
    CSingleDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
        const CRuntimeClass* viewClass);
    ~CSingleDocTemplate();
    CSingleDocTemplate(const CSingleDocTemplate&) = delete;
    CSingleDocTemplate& operator=(const CSingleDocTemplate&) = delete;

    // Null path: a new document; else the file is opened. Null when that fails.
    CDocument* OpenDocumentFile(const QString* path);
    CDocument* GetDocument() const { return m_document.get(); }

private:
    UINT m_resourceId;
    const CRuntimeClass* m_documentClass;
    const CRuntimeClass* m_frameClass;
    const CRuntimeClass* m_viewClass;
    std::unique_ptr<CDocument> m_document;
    CFrameWnd* m_frame = nullptr;
};

// What the command line asks for: a new document, or opening the file it names.
struct CCommandLineInfo
{
    enum Shell
    {
        FileNew,
        FileOpen,
    };
    Shell m_nShellCommand = FileNew;
    QString m_strFileName;
};

// The application: the last stop of command routing, the main window and the message loop.
class CWinApp : public CCmdTarget
{
public:
    CWinApp();
    ~CWinApp() override;

    CWnd* m_pMainWnd = nullptr;
    // The application's name, under which its profile is kept.
    QString m_pszAppName;

    virtual bool InitInstance();
    virtual int ExitInstance();
    // Runs when the message queue has been emptied: brings the main frame's bars up to date.
    // Answers whether more idle work is wanted.
    virtual bool OnIdle(long count);
    // Runs the message loop until the main window has gone.
    virtual int Run();

    // Takes the template over.
    void AddDocTemplate(CSingleDocTemplate* docTemplate);
    CSingleDocTemplate* GetDocTemplate() const { return m_template.get(); }
    void ParseCommandLine(CCommandLineInfo& info) const;
    // The first argument after the program's name that is not an option ("-...") names the file
    // to open; a path may start with '/'.
    static void ParseArguments(const QStringList& arguments, CCommandLineInfo& info);
    bool ProcessShellCommand(const CCommandLineInfo& info);
    void OnFileNew();
    void OnAppExit();
    // The print-setup dialog; the setup chosen is the one the later prints start from.
    void OnFilePrintSetup();
    // Runs a print or print-setup dialog on the application's printer setup; a confirmed
    // dialog's choice becomes that setup. The dialog's answer.
    int DoPrintDialog(CPrintDialog* dialog);
    const PrinterSetup& GetPrinterSetup() const { return m_printerSetup; }

    // The profile is kept under this key and the application's name, in a small file in the
    // user's configuration folder.
    void SetRegistryKey(const QString& key);
    // The profile's file; empty when the system has no configuration folder.
    QString ProfilePath() const;
    // Reads the recent-file list of maxMRU entries from the profile.
    void LoadStdProfileSettings(UINT maxMRU = 4);
    // Writes the recent-file list back; false when the profile cannot be written.
    bool SaveStdProfileSettings() const;
    void AddToRecentFileList(const QString& path);
    // An integer of the profile; the default when the profile, the section or the key is missing.
    UINT GetProfileInt(const QString& section, const QString& entry, int defaultValue) const;
    // False when the profile cannot be written.
    bool WriteProfileInt(const QString& section, const QString& entry, int value);
    // Null until LoadStdProfileSettings.
    const CRecentFileList* RecentFileList() const { return m_recentFiles.get(); }

    HCURSOR LoadStandardCursor(int id) const { return ::LoadStandardCursor(id); }

private:
    std::unique_ptr<CSingleDocTemplate> m_template;
    QString m_registryKey;
    std::unique_ptr<CRecentFileList> m_recentFiles;
    PrinterSetup m_printerSetup;
};

// The application object (the last one made), or null.
CWinApp* AfxGetApp();
// The application's name (the caption of its message boxes); empty without an application.
QString AfxGetAppName();
// The application's main window, or null.
CWnd* AfxGetMainWnd();
// Ends Run's message loop once control returns to it; outside that loop it does nothing.
void PostQuitMessage(int exitCode);
