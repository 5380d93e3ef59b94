#include "CDravixDoc.h"

#include "AnsiCodePage.h"
#include "CommandIds.h"
#include "StageImageInFolder.h"
#include "DocumentViews.h"
#include "FileSystem.h"
#include "FolderCommit.h"
#include "FolderNotice.h"
#include "FolderPicture.h"
#include "HeldFolder.h"
#include "ImageFileName.h"
#include "ListedFolder.h"
#include "MessageComposition.h"
#include "MessageFileReader.h"
#include "MessageFolder.h"
#include "MessageLineFormat.h"
#include "MsgObjectType.h"
#include "ObjectDrawing.h"
#include "PrinterBitmap.h"
#include "PrintLineMode.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "RecordsById.h"
#include "RenderBarcodeDots.h"
#include "SaveCleanUp.h"
#include "WToI.h"


#include <algorithm>
#include <optional>

std::vector<QString> g_dateFormats;

namespace {

// A hostile "Language.ini" could ask for billions of formats; no real list comes near this.
constexpr int kMaxDateFormats = 1000;

// The message file's extension as the file dialogs name it, without its dot.
const QString kExtensionName = kMessageFileExtension.mid(1).toString();
const QString kMessageFilter = QStringLiteral("%1 Files (*.%1)|*.%1||").arg(kExtensionName);
// The save dialog takes the first three characters as the extension of a name typed without one.
const QString kMessageExtension = QStringLiteral("%1 Files (*%1)").arg(kExtensionName);

// Shows what the operator is told of a folder, once the folder is let go.
void Show(const FolderNotice& notice)
{
    AfxMessageBox(notice.text, MB_OK | notice.icon);
}

} // namespace

IMPLEMENT_DYNCREATE(CDravixDoc, CDocument)

CDravixDoc::CDravixDoc()
{
    SetLanguagePath();
    ResetContent();
    LoadObjectNames();
    LoadDateFormats();

    OnCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    OnCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    OnCommand(ID_FILE_SAVE, [this] { OnFileSave(); });
    OnCommand(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
    OnCommand(ID_DELETE_SELECTED, [this] { OnDeleteSelected(); });
    OnCommand(ID_LOCK_SELECTED, [this] { OnLockSelected(); });
    OnUpdateCommand(ID_LOCK_SELECTED, [this](CCmdUI* ui) { OnUpdateLockSelected(ui); });
    OnCommand(ID_SET_FONT, [this] { OnSetFont(); });
    RegisterCanvasForwarders();
}

CDravixDoc::~CDravixDoc() = default;

void CDravixDoc::SetLanguagePath()
{
    m_ini.SetPathName(ProgramFolder() + QStringLiteral("Language.ini"));
}

void CDravixDoc::ResetContent()
{
    m_images.clear();
    m_barcodes.clear();
    m_shapes.clear();
    m_counters.clear();
    m_objects.clear();

    MsgObject root;
    root.id = 0;
    root.type = OBJ_MESSAGE;
    root.text = QStringLiteral("msg");
    root.name = m_ini.GetString(QStringLiteral("Item0"), QStringLiteral("object31"));
    m_objects.push_back(root);

    m_nextId = 1;
    m_currentObject.id = 1;
    m_currentObject.type = OBJ_NONE;
    m_selectedId = 0;
    m_messageLength = 0;
}

bool CDravixDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument()) return false;
    ResetContent();
    SetFileTitleAndPath(QString(), QString());
    SetTitle(QString());
    return true;
}

void CDravixDoc::LoadObjectNames()
{
    m_typeNames.clear();
    for (int i = 0; i < kObjectTypeCount; ++i)
        m_typeNames.append(
            m_ini.GetString(QStringLiteral("Item0"), QStringLiteral("object%1").arg(i, 2, 10, QChar(u'0'))));
}

void CDravixDoc::LoadDateFormats()
{
    g_dateFormats.clear();
    const QString section = QStringLiteral("Item18");
    const int count = std::min(WToI(m_ini.GetString(section, QStringLiteral("DateFormatCount"))), kMaxDateFormats);
    for (int i = 1; i <= count; ++i)
        g_dateFormats.push_back(m_ini.GetString(section, QStringLiteral("DateFormat%1").arg(i)));
}

MsgObject CDravixDoc::GetMsgObject(int id) const
{
    MsgObject none;
    InitObject(none);
    return CopyById(m_objects, id, none);
}

void CDravixDoc::SetMsgObject(const MsgObject& object)
{
    ReplaceById(m_objects, object);
}

void CDravixDoc::InitObject(MsgObject& object)
{
    object.id = -1;
    object.type = OBJ_NONE;
    object.cursor = 0;
    object.drag = 1;
}

QString CDravixDoc::GetObjectName(int type) const
{
    return m_typeNames.value(type);
}

ImgContent CDravixDoc::GetImgContent(int id) const
{
    return CopyById(m_images, id, ImgContent());
}

_VRX_BARCODE_INFO CDravixDoc::GetBarcodeInfo(int id) const
{
    return CopyById(m_barcodes, id, _VRX_BARCODE_INFO());
}

_VRX_DRAW_INFO CDravixDoc::GetDrawInfo(int id) const
{
    return CopyById(m_shapes, id, _VRX_DRAW_INFO());
}

_VRX_COUNTER_INFO CDravixDoc::GetCounterInfo(int id) const
{
    return CopyById(m_counters, id, _VRX_COUNTER_INFO());
}

void CDravixDoc::SetImgContent(const ImgContent& record) { ReplaceById(m_images, record); }
void CDravixDoc::SetBarcodeInfo(const _VRX_BARCODE_INFO& record) { ReplaceById(m_barcodes, record); }
void CDravixDoc::SetDrawInfo(const _VRX_DRAW_INFO& record) { ReplaceById(m_shapes, record); }
void CDravixDoc::SetCounterInfo(const _VRX_COUNTER_INFO& record) { ReplaceById(m_counters, record); }
void CDravixDoc::RemoveImgContent(int id) { RemoveById(m_images, id); }
void CDravixDoc::RemoveBarcodeInfo(int id) { RemoveById(m_barcodes, id); }
void CDravixDoc::RemoveDrawInfo(int id) { RemoveById(m_shapes, id); }
void CDravixDoc::RemoveCounterInfo(int id) { RemoveById(m_counters, id); }

int CDravixDoc::GetCursorTop(int mode)
{
    return ::GetCursorTop(mode);
}

void CDravixDoc::AddMsgObject(const MsgObject& object) { m_objects.push_back(object); }
void CDravixDoc::AddImgContent(const ImgContent& record) { m_images.push_back(record); }
void CDravixDoc::AddBarcodeInfo(const _VRX_BARCODE_INFO& record) { m_barcodes.push_back(record); }
void CDravixDoc::AddDrawInfo(const _VRX_DRAW_INFO& record) { m_shapes.push_back(record); }
void CDravixDoc::AddCounterInfo(const _VRX_COUNTER_INFO& record) { m_counters.push_back(record); }

void CDravixDoc::SetFileTitleAndPath(const QString& title, const QString& path)
{
    m_fileTitle = title;
    m_filePath = path;
}

void CDravixDoc::OnFileNew()
{
    m_busy = true;
    ResetContent();
    SetFileTitleAndPath(QString(), QString());
    SetTitle(QString());
    if (m_views) {
        m_views->SelectFirstObject();
        m_views->InitGrid();
        m_views->FillRootProperties();
        m_views->AddObjectItem();
    }
    m_busy = false;
}

void CDravixDoc::OnDeleteSelected()
{
    const auto found = FindById(m_objects, m_selectedId);
    // The root carries the message name and must stay first in every message and file.
    if (found == m_objects.end() || found->type == OBJ_MESSAGE) return;

    const auto position = found - m_objects.begin();
    switch (found->type) {
    case OBJ_IMAGE:
        RemoveImgContent(found->id);
        break;
    case OBJ_BARCODE:
        RemoveBarcodeInfo(found->id);
        break;
    case OBJ_LINE:
    case OBJ_RECTANGLE:
    case OBJ_ELLIPSE:
        RemoveDrawInfo(found->id);
        break;
    case OBJ_COUNTER:
        RemoveCounterInfo(found->id);
        break;
    default:
        break;
    }
    m_objects.erase(found);

    int newSelectedId = -1;
    if (!m_objects.empty())
        newSelectedId = position == 0 ? m_objects.back().id : m_objects[static_cast<std::size_t>(position - 1)].id;
    if (m_views) m_views->DeleteSelectedItem();
    m_selectedId = newSelectedId;
    UpdateAllViews(nullptr);
}

void CDravixDoc::OnLockSelected()
{
    m_currentObject.drag = m_currentObject.drag == 1 ? 0 : 1;
    SetMsgObject(m_currentObject);
    UpdateAllViews(nullptr);
}

void CDravixDoc::OnUpdateLockSelected(CCmdUI* ui) const
{
    ui->SetCheck(m_currentObject.drag);
}

// Fonts are chosen in the property grid; the menu command is kept but does nothing.
void CDravixDoc::OnSetFont() { }

QString CDravixDoc::TextToCodes(const QString& text)
{
    QString codes;
    ForEachAnsiCharacter(text, [&codes](QStringView, const std::string& bytes) {
        int code = static_cast<unsigned char>(bytes.at(0));
        if (bytes.size() == 2) {
            const int area = static_cast<unsigned char>(bytes[0]) - 160;
            const int position = static_cast<unsigned char>(bytes[1]) - 160;
            // Only GB2312 characters have an area and position; others count as unmappable.
            code = area > 0 && position > 0 ? area * 100 + position : '?';
        }
        codes += QStringLiteral("%1").arg(code, 4, 10, QChar(u'0'));
    });
    return codes;
}

QString CDravixDoc::CodesToText(const QString& codes)
{
    const QString digits = codes.section(u'^', 0, 0);
    std::string bytes;
    for (qsizetype i = 0; i + 4 <= digits.size(); i += 4) {
        const int code = WToI(digits.mid(i, 4));
        if (code < 127) {
            bytes.push_back(static_cast<char>(code));
        } else {
            bytes.push_back(static_cast<char>(code / 100 + 160));
            bytes.push_back(static_cast<char>(code % 100 + 160));
        }
    }
    return FromAnsi(bytes);
}

CDravixDoc::WriteResult CDravixDoc::WriteMessage(const QString& folder, const QString& path, QString* unprinted)
{
    auto message = ComposeMessage(m_objects, m_counters, m_shapes, m_barcodes, m_images);
    if (!message) return WriteResult::TooManyLines;
    if (!FileSystem::WriteFile(path, message->text)) return WriteResult::Failed;

    // A printer file that was not written for want of its picture, with the file layer giving no
    // reason, was too large to draw.
    const auto pictureFailed = [unprinted](const MsgObject& object) {
        if (!FileSystem::LastErrorText().isEmpty()) return WriteResult::Failed;
        if (unprinted) *unprinted = object.name;
        return WriteResult::PictureTooLarge;
    };
    // Images are written last; the document keeps that order.
    m_objects = std::move(message->objects);
    m_messageLength = message->length;
    for (const DigitStrip& strip : message->strips)
        if (!ExportVarBin(folder, strip.object, strip.line)) return pictureFailed(strip.object);
    // Records that share a picture share its one copy, under one name.
    std::vector<QString> staged;
    for (const ImgContent& image : m_images) {
        // An image whose bitmap is gone keeps the copy the folder already has.
        const bool alreadyStaged = std::find(staged.begin(), staged.end(), image.fileName) != staged.end();
        if (alreadyStaged || FileSystem::KindOf(image.sourcePath) != FileSystem::EntryKind::File) continue;
        if (!StageImageInFolder(folder, image)) return WriteResult::Failed;
        staged.push_back(image.fileName);
    }
    if (!ExportMessageBin(PrinterFileOf(path))) {
        // The picture of "1.bin" is as long as the object that reaches furthest right.
        const auto furthest = std::max_element(m_objects.begin(), m_objects.end(),
            [](const MsgObject& a, const MsgObject& b) { return a.tracker.m_rect.right < b.tracker.m_rect.right; });
        return furthest == m_objects.end() ? WriteResult::Failed : pictureFailed(*furthest);
    }
    return WriteResult::Written;
}

std::optional<ImgContent> CDravixDoc::LostPicture(const QString& folder) const
{
    for (const ImgContent& image : m_images) {
        const QString copy = PictureFileInFolder(folder, image.fileName);
        if (image.sourcePath.isEmpty() || image.sourcePath == copy) continue;
        if (FileSystem::KindOf(image.sourcePath) != FileSystem::EntryKind::File
            && FileSystem::KindOf(copy) != FileSystem::EntryKind::File)
            return image;
    }
    return std::nullopt;
}

void CDravixDoc::NamePicturesIn(const QString& folder)
{
    for (ImgContent& image : m_images) {
        // A picture whose file is gone keeps the copy the folder already has, under its name.
        if (image.sourcePath == PictureFileInFolder(folder, image.fileName)
            || FileSystem::KindOf(image.sourcePath) != FileSystem::EntryKind::File)
            continue;
        const QString name = ImageFileNameIn(image, folder, m_images);
        if (name == image.fileName) continue;
        image.fileName = name;
        for (MsgObject& object : m_objects)
            if (object.id == image.id) object.charCount = static_cast<std::uint32_t>(name.size());
    }
}

void CDravixDoc::TakeFolderPictures(const QString& folder)
{
    for (ImgContent& image : m_images)
        if (!image.fileName.isEmpty()) image.sourcePath = PictureFileInFolder(folder, image.fileName);
}

bool CDravixDoc::MakeFolder(const QString& folder)
{
    return FileSystem::CreateFolder(folder);
}

bool CDravixDoc::IsFolder(const QString& path)
{
    return FileSystem::IsRealFolder(path);
}

bool CDravixDoc::ClearFolder(const QString& folder)
{
    const auto names = FileSystem::ListFolder(folder);
    if (!names) return false;
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    for (const QString& name : *names) {
        if (FileSystem::IsRealFolder(prefix + name)) return false;
        FileSystem::RemoveFile(prefix + name);
    }
    return FileSystem::RemoveEmptyFolder(folder);
}

std::optional<QString> CDravixDoc::AskMessageFolder() const
{
    const auto chosen = ActivePrompts().SaveFileName(kMessageFilter, kMessageExtension, FileSystem::CurrentFolder());
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    auto folder = MessageFolderFor(*chosen);
    if (!folder)
        AfxMessageBox(QStringLiteral("\"%1\" does not name a folder of its own for the message. Choose a name whose "
                                     "folder is new, empty or already holds a message.")
                          .arg(*chosen),
            MB_OK | MB_ICONWARNING);
    return folder;
}

bool CDravixDoc::SaveMessageFolder(std::optional<HeldFolder>& held, bool clean)
{
    const QString folder = held->Path();
    const HeldFolder::State state = held->GetState();
    const QString link = held->LinkFound();
    WriteResult result = WriteResult::Failed;
    FolderCommit::Result committed = FolderCommit::Result::Unchanged;
    QString obstacle;
    QString unprinted;
    std::optional<ImgContent> lost;
    if (state == HeldFolder::State::Ready) {
        // A failure from here on gives its reason, and a picture too large to make none.
        FileSystem::SetLastError(0);
        lost = LostPicture(folder);
        if (!lost) NamePicturesIn(folder);
        FolderCommit commit(*held, MessageFileName());
        if (!lost && commit.Begin()) {
            result = WriteMessage(commit.StagingFolder(), commit.StagingFolder() + MessageFileName(), &unprinted);
            if (result == WriteResult::Written) {
                // One listing, taken while the folder is held, serves the clean-up and the commit.
                const ListedFolder present(folder);
                if (!clean || RemoveSavedFiles(present, commit)) committed = commit.Commit(present);
            }
            obstacle = commit.Obstacle();
        }
    }
    // The folder is let go before any message shows: the operator may leave one up for long.
    held.reset();
    if (state != HeldFolder::State::Ready) {
        Show(NotReadyNotice(state, state == HeldFolder::State::Link ? link : folder, FolderWork::Save));
    } else if (lost) {
        AfxMessageBox(QStringLiteral("The picture \"%1\" was picked from \"%2\", which can no longer be read. The "
                                     "message was not saved; pick the picture again or delete it.")
                          .arg(lost->fileName, lost->sourcePath),
            MB_OK | MB_ICONERROR);
    } else if (result == WriteResult::TooManyLines) {
        AfxMessageBox(QStringLiteral("The message has more than %1 lines, more than a message file can hold. It was "
                                     "not saved.")
                          .arg(kMaxMessageLines),
            MB_OK | MB_ICONERROR);
    } else if (!obstacle.isEmpty()) {
        AfxMessageBox(
            QStringLiteral("\"%1\" holds \"%2\", which is no file, where the save must write its file \"%2\". "
                           "Nothing was changed and the message was not saved. Move or rename \"%2\", then "
                           "save again.")
                .arg(folder, obstacle),
            MB_OK | MB_ICONERROR);
    } else if (result == WriteResult::PictureTooLarge) {
        AfxMessageBox(QStringLiteral("The message could not be saved in \"%1\": the printer picture of \"%2\" would be "
                                     "too large to make. Make it narrower and save again. The files already there "
                                     "were left as they were.")
                          .arg(folder, unprinted),
            MB_OK | MB_ICONERROR);
    } else if (committed != FolderCommit::Result::Done) {
        Show(CommitNotice(committed, folder, FolderWork::Save));
    }
    // Files in place but not made sure on the disk, or beside old ones not yet deleted, are the
    // message's folder all the same: the next Save goes there and finishes that.
    return committed == FolderCommit::Result::Done || committed == FolderCommit::Result::NotDurable
        || committed == FolderCommit::Result::NotCleared;
}

void CDravixDoc::OnFileSave()
{
    if (m_views) m_views->EndPropertyEdit();
    // A message opened from anywhere but a message folder gets a folder of its own, as a new one does.
    // The folder is held once, for putting right a save that died there (so the folder shows what
    // it holds) and for the save itself.
    if (!m_filePath.isEmpty()) {
        const QString folder = FolderOf(m_filePath);
        std::optional<HeldFolder> held(std::in_place, folder, MessageFileName());
        if (held->GetState() != HeldFolder::State::Ready || IsMessageFolderFile(m_filePath)) {
            if (!SaveMessageFolder(held, true)) return;
            // The save wrote "1.VRX" in place of any other spelling the message was opened under.
            SetFileTitleAndPath(MessageFileName(), folder + MessageFileName());
            SetTitle(MessageFileName());
            TakeFolderPictures(folder);
            return;
        }
    }
    const auto folder = AskMessageFolder();
    if (!folder) return;
    const bool created = MakeFolder(*folder);
    std::optional<HeldFolder> held(std::in_place, *folder, MessageFileName());
    if (!SaveMessageFolder(held, true)) {
        if (created) FileSystem::RemoveEmptyFolder(*folder);
        return;
    }
    SetFileTitleAndPath(MessageFileName(), *folder + MessageFileName());
    SetTitle(MessageFileName());
    TakeFolderPictures(*folder);
}

void CDravixDoc::OnFileSaveAs()
{
    if (m_views) m_views->EndPropertyEdit();
    const auto folder = AskMessageFolder();
    if (!folder) return;
    const bool created = MakeFolder(*folder);
    std::optional<HeldFolder> held(std::in_place, *folder, MessageFileName());
    if (!SaveMessageFolder(held, false)) {
        if (created) FileSystem::RemoveEmptyFolder(*folder);
        return;
    }
    SetTitle(MessageFileName());
}

void CDravixDoc::OnFileOpen()
{
    if (m_views && !m_views->IsReady()) return;
    const auto chosen = ActivePrompts().OpenFileName(kMessageFilter, FileSystem::CurrentFolder());
    if (!chosen || chosen->isEmpty()) return;
    // Held while the message and its images are read, so no save changes them meanwhile, and let go
    // before any message shows.
    std::optional<HeldFolder> folder(std::in_place, FolderOf(*chosen), MessageFileName(), HeldFolder::Use::Read);
    if (const HeldFolder::State state = folder->GetState(); state != HeldFolder::State::Ready) {
        const QString link = folder->LinkFound();
        folder.reset();
        Show(NotReadyNotice(state, state == HeldFolder::State::Link ? link : FolderOf(*chosen), FolderWork::Open));
        return;
    }
    // A save that died there and was just completed replaced a message file spelt in another case
    // by the one it writes.
    QString path = *chosen;
    if (FileSystem::KindOf(path) == FileSystem::EntryKind::Missing
        && path.mid(FolderOf(path).size()).compare(MessageFileName(), Qt::CaseInsensitive) == 0)
        path = FolderOf(path) + MessageFileName();
    const auto bytes = FileSystem::ReadFile(path, kMaxMessageFileBytes);
    // A save could not write it back, and the views would take long to show it.
    const int lines = bytes ? CountMessageLines(*bytes) : 0;
    if (lines > kMaxMessageLines) {
        folder.reset();
        AfxMessageBox(QStringLiteral("\"%1\" has %2 lines, more than the %3 a message file can hold. It was not "
                                     "opened; the message was left as it was.")
                          .arg(path)
                          .arg(lines)
                          .arg(kMaxMessageLines),
            MB_OK | MB_ICONERROR);
        return;
    }
    MessageFileContent content;
    if (bytes) content = ReadMessageText(*bytes);
    if (content.objects.empty()) {
        folder.reset();
        AfxMessageBox(QStringLiteral("\"%1\" could not be read as a message file. The message was left as it was.")
                          .arg(path),
            MB_OK | MB_ICONERROR);
        return;
    }
    const QString title = path.mid(FolderOf(path).size());
    SetFileTitleAndPath(title, path);
    SetTitle(title);
    TakeMessageContent(std::move(content));
}

void CDravixDoc::TakeMessageContent(MessageFileContent content)
{
    ResetContent();
    m_objects.clear();
    m_counters = std::move(content.counters);
    m_shapes = std::move(content.shapes);
    m_barcodes = std::move(content.barcodes);
    m_images = std::move(content.images);
    m_nextId = content.lineCount;
    for (_VRX_BARCODE_INFO& barcode : m_barcodes)
        RenderBarcodeDots(&barcode);
    const ObjectDrawing drawing(*this);
    for (ImgContent& image : m_images)
        drawing.LoadImageDots(&image);
    // Every message starts with its root; a file whose first line was lost gets a default one.
    if (content.objects.front().type != OBJ_MESSAGE) {
        MsgObject root;
        root.id = m_nextId++;
        root.type = OBJ_MESSAGE;
        root.text = QStringLiteral("msg");
        content.objects.insert(content.objects.begin(), root);
    }

    if (m_views) m_views->RebuildFromDocument();
    for (MsgObject& object : content.objects) {
        object.name = GetObjectName(object.type);
        for (MsgObject& member : object.members)
            member.name = GetObjectName(member.type);
        m_objects.push_back(object);
        m_selectedId = object.id;
        m_currentObject = object;
        if (m_views) m_views->AddObjectItem();
    }
    UpdateAllViews(nullptr);
}

bool CDravixDoc::ExportMessageBin(const QString& path) const
{
    return ::ExportMessageBin(path, m_objects, m_messageLength, *this);
}

bool CDravixDoc::ExportVarBin(const QString& folder, const MsgObject& object, int line) const
{
    return ::ExportVarBin(folder, object, line, *this);
}
