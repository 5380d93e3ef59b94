#pragma once

#include "CCmdTarget.h"

#include <QString>

#include <vector>

class CView;

// The framework's document: a title, a path, the views that show it and the modified flag.
class CDocument : public CCmdTarget
{
public:
    CDocument() = default;
    ~CDocument() override;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    virtual bool OnNewDocument();
    // Opens the file only to see that it can be read (the document keeps nothing of it) and
    // takes its name as the title; a file that cannot be opened is reported.
    virtual bool OnOpenDocument(const QString& path);

    const QString& GetTitle() const { return m_strTitle; }
    // The frame's caption follows at once.
    virtual void SetTitle(const QString& title);
    const QString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(const QString& path) { m_strPathName = path; }

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& Views() const { return m_views; }
    // Tells every view but the sender to refresh from the document, then lets the main frame
    // update its bars.
    void UpdateAllViews(CView* sender, long hint = 0);

private:
    QString m_strTitle;
    QString m_strPathName;
    bool m_modified = false;
    std::vector<CView*> m_views;
};
