#pragma once

#include "CDocument.h"
#include "CIni.h"
#include "ImgContent.h"
#include "MsgObject.h"
#include "ObjectRecords.h"
#include "_VRX_BARCODE_INFO.h"
#include "_VRX_COUNTER_INFO.h"
#include "_VRX_DRAW_INFO.h"

#include <QString>
#include <QStringList>

#include <optional>

#include <vector>

class DocumentViews;
struct MessageFileContent;

// The date-format presets of "Language.ini", filled by the document.
extern std::vector<QString> g_dateFormats;

class HeldFolder;

// The one document: the message being edited, its side records, the object-type names,
// the message file's name and path, and the texts of "Language.ini".
class CDravixDoc : public CDocument, public ObjectRecords
{
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    CDravixDoc();
    ~CDravixDoc() override;

    bool OnNewDocument() override;

    void SetLanguagePath();
    void ResetContent();
    void LoadObjectNames();
    void LoadDateFormats();

    // Record access: copies in and out, found by object id from the head of each list.
    MsgObject GetMsgObject(int id) const;
    void SetMsgObject(const MsgObject& object);
    static void InitObject(MsgObject& object);
    QString GetObjectName(int type) const;
    ImgContent GetImgContent(int id) const override;
    _VRX_BARCODE_INFO GetBarcodeInfo(int id) const override;
    _VRX_DRAW_INFO GetDrawInfo(int id) const override;
    _VRX_COUNTER_INFO GetCounterInfo(int id) const;
    void SetImgContent(const ImgContent& record);
    void SetBarcodeInfo(const _VRX_BARCODE_INFO& record);
    void SetDrawInfo(const _VRX_DRAW_INFO& record);
    void SetCounterInfo(const _VRX_COUNTER_INFO& record);
    void RemoveImgContent(int id);
    void RemoveBarcodeInfo(int id);
    void RemoveDrawInfo(int id);
    void RemoveCounterInfo(int id);
    static int GetCursorTop(int mode);

    // Adding records, for the tools and the reader.
    void AddMsgObject(const MsgObject& object);
    void AddImgContent(const ImgContent& record);
    void AddBarcodeInfo(const _VRX_BARCODE_INFO& record);
    void AddDrawInfo(const _VRX_DRAW_INFO& record);
    void AddCounterInfo(const _VRX_COUNTER_INFO& record);

    // Commands.
    void OnFileNew();
    void OnDeleteSelected();
    void OnLockSelected();
    void OnUpdateLockSelected(CCmdUI* ui) const;
    void OnSetFont();
    // Hands the tool, zoom, size and nudge commands to the canvas.
    void RegisterCanvasForwarders();

    // Message files. Folder paths end with '/'.
    // PictureTooLarge: a printer picture could not be made, though nothing failed to be written;
    // `unprinted` then names the object whose picture it was.
    enum class WriteResult { Written, TooManyLines, PictureTooLarge, Failed };
    // Writes "1.VRX" at path, the digit strips and image copies into folder (a save's staging
    // folder, empty before) and "1.bin" beside "1.VRX"; puts the images last in the list.
    WriteResult WriteMessage(const QString& folder, const QString& path, QString* unprinted = nullptr);
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileOpen();
    // Creates the folder; true when it was created (false also when it existed).
    static bool MakeFolder(const QString& folder);
    static bool IsFolder(const QString& path);
    // Deletes the files of a folder and then the folder; false at the first sub-folder.
    static bool ClearFolder(const QString& folder);

    // The printer files: "1.bin" of the message at the given path, and the digit strip of a
    // variable object on the given line of "1.VRX" in the message folder. False when the file
    // could not be written; an existing file is then left whole.
    bool ExportMessageBin(const QString& path) const;
    bool ExportVarBin(const QString& folder, const MsgObject& object, int line) const;

    static QString TextToCodes(const QString& text);
    static QString CodesToText(const QString& codes);

    // State read and kept by the views.
    const std::vector<MsgObject>& Objects() const { return m_objects; }
    const std::vector<ImgContent>& ImageRecords() const { return m_images; }
    const std::vector<_VRX_BARCODE_INFO>& BarcodeRecords() const { return m_barcodes; }
    const std::vector<_VRX_DRAW_INFO>& ShapeRecords() const { return m_shapes; }
    const std::vector<_VRX_COUNTER_INFO>& CounterRecords() const { return m_counters; }
    int NextId() const { return m_nextId; }
    // Hands out the next object id.
    int TakeNextId() { return m_nextId++; }
    void SetNextId(int id) { m_nextId = id; }
    int SelectedId() const { return m_selectedId; }
    void SetSelectedId(int id) { m_selectedId = id; }
    const MsgObject& CurrentObject() const { return m_currentObject; }
    void SetCurrentObject(const MsgObject& object) { m_currentObject = object; }
    int MessageLength() const { return m_messageLength; }
    void SetMessageLength(int length) { m_messageLength = length; }
    bool IsBusy() const { return m_busy; }
    const QString& FileTitle() const { return m_fileTitle; }
    const QString& FilePath() const { return m_filePath; }
    QString MessageFilePath() const override { return m_filePath; }
    void SetFileTitleAndPath(const QString& title, const QString& path);
    const CIni& Ini() const { return m_ini; }
    CIni& Ini() { return m_ini; }

    // The views the document reaches through the main frame; none in tests.
    void SetDocumentViews(DocumentViews* views) { m_views = views; }
    DocumentViews* Views() const { return m_views; }

private:
    // The folder named in the save dialog; nothing when cancelled or refused (the operator is told).
    std::optional<QString> AskMessageFolder() const;
    // Saves into the held message folder all at once, cleaning it first when asked; lets the
    // folder go, then tells the operator when it failed.
    bool SaveMessageFolder(std::optional<HeldFolder>& held, bool clean);
    // A picture picked from elsewhere whose file is gone while the folder holds no copy of it: the
    // save would lose it.
    std::optional<ImgContent> LostPicture(const QString& folder) const;
    // Gives each picture that the folder does not hold yet a name there that takes no other file's
    // place (a first save, a Save As, a folder changed since the pick).
    void NamePicturesIn(const QString& folder);
    // Once saved, the pictures are read from the folder's copies, so a later change to a picked
    // file changes nothing of the message.
    void TakeFolderPictures(const QString& folder);
    // Puts the content of a message file in place of the message.
    void TakeMessageContent(MessageFileContent content);

    int m_nextId = 1;
    int m_selectedId = 0;
    MsgObject m_currentObject;
    int m_messageLength = 0;
    std::vector<_VRX_BARCODE_INFO> m_barcodes;
    std::vector<ImgContent> m_images;
    std::vector<_VRX_DRAW_INFO> m_shapes;
    std::vector<_VRX_COUNTER_INFO> m_counters;
    std::vector<MsgObject> m_objects;
    QStringList m_typeNames;
    QString m_fileTitle;
    bool m_busy = false;
    QString m_filePath;
    CIni m_ini;
    DocumentViews* m_views = nullptr;
};
