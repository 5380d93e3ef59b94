#include "CDravixDoc.h"

#include "AnsiCodePage.h"
#include "CommandIds.h"
#include "DocumentViews.h"
#include "MsgObjectType.h"
#include "PrintLineMode.h"
#include "ProgramFolder.h"
#include "WToI.h"

#include <algorithm>

std::vector<QString> g_dateFormats;

namespace {

// A hostile "Language.ini" could ask for billions of formats; no real list comes near this.
constexpr int kMaxDateFormats = 1000;

template <typename List> auto FindById(List& list, int id)
{
    return std::find_if(list.begin(), list.end(), [id](const auto& record) { return record.id == id; });
}

template <typename Record> Record CopyById(const std::vector<Record>& list, int id, Record otherwise)
{
    const auto found = FindById(list, id);
    return found == list.end() ? otherwise : *found;
}

template <typename Record> void ReplaceById(std::vector<Record>& list, const Record& record)
{
    const auto found = FindById(list, record.id);
    if (found != list.end()) *found = record;
}

template <typename Record> void RemoveById(std::vector<Record>& list, int id)
{
    const auto found = FindById(list, id);
    if (found != list.end()) list.erase(found);
}

} // namespace

CDravixDoc::CDravixDoc()
{
    SetLanguagePath();
    ResetContent();
    LoadObjectNames();
    LoadDateFormats();

    OnCommand(ID_FILE_NEW, [this] { OnFileNew(); });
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
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const std::string bytes = ToAnsi(text.mid(i, length));
        i += length - 1;
        int code = static_cast<unsigned char>(bytes.at(0));
        if (bytes.size() == 2) {
            const int area = static_cast<unsigned char>(bytes[0]) - 160;
            const int position = static_cast<unsigned char>(bytes[1]) - 160;
            // Only GB2312 characters have an area and position; others count as unmappable.
            code = area > 0 && position > 0 ? area * 100 + position : '?';
        }
        codes += QStringLiteral("%1").arg(code, 4, 10, QChar(u'0'));
    }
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
