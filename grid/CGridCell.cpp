/*
 * The standard grid cell: it stores text, image, data, colours, font and margin, and its getters
 * for format, font and margin fall back to the default cell of its area while the cell's own value
 * is the "unset" marker that Reset writes. It also registers a runtime class with a factory so a
 * cell of this class can be made from its class record.
 */
#include "CGridCell.h"

#include "CFont.h"

namespace {
CObject* CreateGridCell()
{
    // Factory held by the runtime class record, so a cell of this class can be created from that
    // record alone.
    return new CGridCell;
}
}

CGridCell::CGridCell()
{
    // Qualified so the call made during construction runs this class's Reset, which also clears
    // the base state.
    CGridCell::Reset();
}

CGridCell::~CGridCell() = default;

const CRuntimeClass* CGridCell::GetThisClass()
{
    static const CRuntimeClass runtimeClass { "CGridCell", CGridCellBase::GetThisClass(), &CreateGridCell };
    return &runtimeClass;
}

const CRuntimeClass* CGridCell::GetRuntimeClass() const
{
    return GetThisClass();
}

CGridCell& CGridCell::operator=(const CGridCell& source)
{
    if (this != &source) CGridCellBase::operator=(source);
    return *this;
}

void CGridCell::SetFont(const LOGFONTW* plf)
{
    if (!plf) {
        m_plfFont.reset();
        return;
    }
    // The LOGFONTW is copied into a struct the cell owns, reusing one already allocated; a null
    // pointer drops it so the cell follows the default cell again.
    if (!m_plfFont) m_plfFont = std::make_unique<LOGFONTW>();
    *m_plfFont = *plf;
}

DWORD CGridCell::GetFormat() const
{
    // All bits set means "no format of its own"; without a grid there is no default cell and the
    // answer is 0.
    if (m_nFormat != static_cast<DWORD>(-1)) return m_nFormat;
    const CGridCellBase* def = GetDefaultCell();
    return def ? def->GetFormat() : 0;
}

const LOGFONTW* CGridCell::GetFont() const
{
    if (m_plfFont) return m_plfFont.get();
    const CGridCellBase* def = GetDefaultCell();
    return def ? def->GetFont() : nullptr;
}

const CFont* CGridCell::GetFontObject() const
{
    if (m_plfFont) {
        // One font object serves every cell with a font of its own; it holds the last one asked for.
        static CFont shared;
        shared.CreateFontIndirectW(m_plfFont.get());
        return &shared;
    }
    const CGridCellBase* def = GetDefaultCell();
    return def ? def->GetFontObject() : nullptr;
}

UINT CGridCell::GetMargin() const
{
    if (m_nMargin != static_cast<UINT>(-1)) return m_nMargin;
    const CGridCellBase* def = GetDefaultCell();
    return def ? def->GetMargin() : 0;
}

void CGridCell::Reset()
{
    CGridCellBase::Reset();
    m_strText.clear();
    m_lParam = 0;
    m_nImage = -1;
    // The -1 values for format and margin and CLR_DEFAULT for both colours are the markers that
    // the getters and Draw read as "use the default cell".
    m_nFormat = static_cast<DWORD>(-1);
    m_crFgClr = CLR_DEFAULT;
    m_crBkClr = CLR_DEFAULT;
    m_plfFont.reset();
    m_nMargin = static_cast<UINT>(-1);
    m_bEditing = false;
    m_pGrid = nullptr;
    m_pEditWnd = nullptr;
}

void CGridCell::OnEndEdit()
{
    m_bEditing = false;
    // The editor pointer is only forgotten here, never deleted.
    m_pEditWnd = nullptr;
}
