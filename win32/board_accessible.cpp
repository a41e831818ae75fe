// SPDX-License-Identifier: MIT
#include "board_accessible.h"

#include "board.h"

namespace tarlina {
namespace {

// Answers a reader's questions about the board from live data: nothing is cached, so each reply
// reflects what source_ says at that moment. A typical method checks and empties its
// out-parameters, lets resolve confirm that the board is still connected and the child id is
// valid, then asks source_ about cell id - 1, or about the whole board when the id is 0.
// Properties the table lacks are answered through absent. Once disconnect has cleared source_,
// those checks turn requests away before it is used.
constexpr long kCells = kCellCount;

// Empty text means there is no such property: the caller gets a null string and S_FALSE, not an
// empty BSTR. Otherwise the new BSTR belongs to the caller.
HRESULT Text(const std::wstring& text, BSTR* out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (text.empty())
        return S_FALSE;
    const auto alloc = Accessibility().sysAllocString;
    *out = alloc ? alloc(text.c_str()) : nullptr;
    return *out ? S_OK : E_OUTOFMEMORY;
}

void Integer(VARIANT* out, long value)
{
    out->vt = VT_I4;
    out->lVal = value;
}

// Empties an out-VARIANT before the answer is known; false for a null one.
bool Emptied(VARIANT* out)
{
    if (!out)
        return false;
    // Only the type is set. An out-VARIANT may hold uninitialised memory, and VariantClear could
    // try to free whatever it seemed to contain.
    out->vt = VT_EMPTY;
    return true;
}

// No string, with the given result.
HRESULT NoText(BSTR* out, HRESULT result)
{
    // A null out is tolerated here, and the given result is returned all the same.
    if (out)
        *out = nullptr;
    return result;
}

} // namespace

// The source is borrowed, not owned. Readers can keep this object longer than the board lives, so
// disconnect must be called before the source goes away.
BoardAccessible::BoardAccessible(const BoardAccessSource& source)
    : source_(&source)
{
}

long BoardAccessible::ChildOf(const VARIANT& child)
{
    // Ids 0 to 20 pass; 21, a negative number or a VARIANT of another type, VT_EMPTY included,
    // gives -1.
    if (child.vt != VT_I4 || child.lVal < CHILDID_SELF || child.lVal > kCells)
        return -1;
    return child.lVal;
}

// The connection is tested first, so after S_OK a caller may use source_ without checking again.
// When disconnected, *id is left untouched.
HRESULT BoardAccessible::resolve(const VARIANT& child, long* id) const
{
    if (!source_)
        return RPC_E_DISCONNECTED;
    *id = ChildOf(child);
    return *id < 0 ? E_INVALIDARG : S_OK;
}

HRESULT BoardAccessible::absent() const
{
    return source_ ? DISP_E_MEMBERNOTFOUND : RPC_E_DISCONNECTED;
}

// Cell 0 becomes child 1, since child 0 is the table itself. Callers must have checked source_
// beforehand.
void BoardAccessible::focusVariant(VARIANT* out) const
{
    const int cell = source_->focusedCell();
    if (cell >= 0 && cell < kCells)
        Integer(out, cell + 1);
    else
        out->vt = VT_EMPTY;
}

HRESULT BoardAccessible::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
        *out = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG BoardAccessible::AddRef()
{
    return ++references_;
}

// The destructor is private, so the object ends here, when the last reference goes.
ULONG BoardAccessible::Release()
{
    const ULONG left = --references_;
    if (!left)
        delete this;
    return left;
}

// Reporting zero is a success, and it agrees with the E_NOTIMPL of the three methods after it.
HRESULT BoardAccessible::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT BoardAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**)
{
    return E_NOTIMPL;
}
HRESULT BoardAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}
HRESULT BoardAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

HRESULT BoardAccessible::get_accParent(IDispatch** parent)
{
    if (!parent)
        return E_POINTER;
    *parent = nullptr;
    if (!source_)
        return RPC_E_DISCONNECTED;
    // The table's parent is its window, as the system describes it.
    const auto create = Accessibility().createStdAccessibleObject;
    // Without oleacc the parent stays null and S_FALSE says there is none to give.
    if (!create)
        return S_FALSE;
    return create(source_->accessibleWindow(), OBJID_WINDOW, __uuidof(IDispatch), reinterpret_cast<void**>(parent));
}

HRESULT BoardAccessible::get_accChildCount(long* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    if (!source_)
        return RPC_E_DISCONNECTED;
    *count = kCells;
    return S_OK;
}

// S_FALSE with a null object tells the reader to keep asking the table, passing the child id. Id 0
// is refused along with invalid ones, as the table is not its own child.
HRESULT BoardAccessible::get_accChild(VARIANT child, IDispatch** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!source_)
        return RPC_E_DISCONNECTED;
    // The cells are simple children: the table answers for them.
    return ChildOf(child) > 0 ? S_FALSE : E_INVALIDARG;
}

// Child 6 is looked up as cell 5. Child 0 yields an empty string, which Text turns into a null
// name and S_FALSE.
HRESULT BoardAccessible::get_accName(VARIANT child, BSTR* name)
{
    long id = 0;
    if (const HRESULT checked = resolve(child, &id); FAILED(checked))
        return NoText(name, checked);
    // The table itself has no name of its own: its description says what
    // it is, and each cell's name says where it is and what lies there.
    return Text(id ? source_->cellName(static_cast<int>(id - 1)) : std::wstring(), name);
}

HRESULT BoardAccessible::get_accValue(VARIANT, BSTR* value)
{
    return NoText(value, absent());
}

HRESULT BoardAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    long id = 0;
    if (const HRESULT checked = resolve(child, &id); FAILED(checked))
        return NoText(description, checked);
    return Text(id ? source_->cellDescription(static_cast<int>(id - 1)) : source_->boardDescription(), description);
}

// The role is emptied before the child is checked, so a refused id leaves VT_EMPTY rather than
// stale contents.
HRESULT BoardAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    if (!Emptied(role))
        return E_POINTER;
    long id = 0;
    if (const HRESULT checked = resolve(child, &id); FAILED(checked))
        return checked;
    Integer(role, id ? ROLE_SYSTEM_CELL : ROLE_SYSTEM_TABLE);
    return S_OK;
}

HRESULT BoardAccessible::get_accState(VARIANT child, VARIANT* state)
{
    if (!Emptied(state))
        return E_POINTER;
    long id = 0;
    if (const HRESULT checked = resolve(child, &id); FAILED(checked))
        return checked;
    const HWND window = source_->accessibleWindow();
    const int focused = source_->focusedCell();
    long bits = STATE_SYSTEM_FOCUSABLE;
    if (id == CHILDID_SELF) {
        // The table counts as focused whenever one of its cells is, so both it and that cell
        // report the state.
        if (focused >= 0)
            bits |= STATE_SYSTEM_FOCUSED;
        if (!IsWindowVisible(window))
            bits |= STATE_SYSTEM_INVISIBLE;
    } else {
        bits |= STATE_SYSTEM_SELECTABLE;
        // With cell 4 focused, child 5 is both focused and selected; the other cells are merely
        // focusable and selectable.
        if (focused == id - 1)
            bits |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED;
    }
    Integer(state, bits);
    return S_OK;
}

HRESULT BoardAccessible::get_accHelp(VARIANT, BSTR* help)
{
    return NoText(help, absent());
}

HRESULT BoardAccessible::get_accHelpTopic(BSTR* file, VARIANT, long* topic)
{
    if (topic)
        *topic = 0;
    return NoText(file, absent());
}

HRESULT BoardAccessible::get_accKeyboardShortcut(VARIANT, BSTR* shortcut)
{
    return NoText(shortcut, absent());
}

// No focused cell is not an error: the VARIANT stays VT_EMPTY and the result is S_FALSE.
HRESULT BoardAccessible::get_accFocus(VARIANT* focus)
{
    if (!Emptied(focus))
        return E_POINTER;
    if (!source_)
        return RPC_E_DISCONNECTED;
    focusVariant(focus);
    return focus->vt == VT_EMPTY ? S_FALSE : S_OK;
}

HRESULT BoardAccessible::get_accSelection(VARIANT* selection)
{
    // One cell at a time is selected: the focused one.
    return get_accFocus(selection);
}

HRESULT BoardAccessible::get_accDefaultAction(VARIANT, BSTR* action)
{
    return NoText(action, absent());
}

HRESULT BoardAccessible::accSelect(long, VARIANT)
{
    return absent();
}

HRESULT BoardAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    // All four are required, and none is written unless all are present.
    if (!left || !top || !width || !height)
        return E_POINTER;
    *left = *top = *width = *height = 0;
    long id = 0;
    if (const HRESULT checked = resolve(child, &id); FAILED(checked))
        return checked;
    const HWND window = source_->accessibleWindow();
    RECT r{};
    // Both branches give client coordinates, which are then mapped to the screen as two corner
    // points. Right and bottom are exclusive, so plain subtraction gives the size: edges 10 and 60
    // make a width of 50.
    if (id)
        r = source_->cellRect(static_cast<int>(id - 1));
    else
        GetClientRect(window, &r);
    // Client pixels are the screen's own: the board is scaled with the
    // screen, so its cells are too.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
    *left = r.left;
    *top = r.top;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
}

HRESULT BoardAccessible::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    if (!Emptied(end))
        return E_POINTER;
    long id = 0;
    if (const HRESULT checked = resolve(start, &id); FAILED(checked))
        return checked;
    // 0 stands for nowhere to go. It cannot clash with a real target, because no direction leads
    // to the table itself.
    long to = 0;
    if (id == CHILDID_SELF) {
        if (direction == NAVDIR_FIRSTCHILD)
            to = 1;
        else if (direction == NAVDIR_LASTCHILD)
            to = kCells;
        else
            return S_FALSE; // the window's neighbours are the window's to tell
    } else {
        // Ids start at 1, so 1 is taken off before dividing. Child kColumns is the last column of
        // row 0: NAVDIR_RIGHT stops there, while NAVDIR_NEXT runs on to child kColumns + 1, the
        // start of the next row.
        const long column = (id - 1) % kColumns, row = (id - 1) / kColumns;
        switch (direction) {
        case NAVDIR_NEXT: to = id < kCells ? id + 1 : 0; break;
        case NAVDIR_PREVIOUS: to = id > 1 ? id - 1 : 0; break;
        case NAVDIR_RIGHT: to = column + 1 < kColumns ? id + 1 : 0; break;
        case NAVDIR_LEFT: to = column > 0 ? id - 1 : 0; break;
        case NAVDIR_DOWN: to = row + 1 < kRows ? id + kColumns : 0; break;
        case NAVDIR_UP: to = row > 0 ? id - kColumns : 0; break;
        // Asking a cell for its first or last child ends here too, as cells have no children.
        default: return E_INVALIDARG;
        }
    }
    if (!to)
        return S_FALSE;
    Integer(end, to);
    return S_OK;
}

HRESULT BoardAccessible::accHitTest(long x, long y, VARIANT* child)
{
    if (!Emptied(child))
        return E_POINTER;
    if (!source_)
        return RPC_E_DISCONNECTED;
    const HWND window = source_->accessibleWindow();
    POINT p{x, y};
    // The reader's point is in screen coordinates, while cellRect answers in client ones.
    ScreenToClient(window, &p);
    RECT client{};
    GetClientRect(window, &client);
    // Outside the client area nothing is hit, so child stays VT_EMPTY.
    if (!PtInRect(&client, p))
        return S_FALSE;
    // Cells are tried in order and the first match wins. PtInRect leaves out the right and bottom
    // edges, so a point on an edge two cells share belongs to one of them.
    for (int cell = 0; cell < kCells; ++cell) {
        const RECT r = source_->cellRect(cell);
        if (PtInRect(&r, p)) {
            Integer(child, cell + 1);
            return S_OK;
        }
    }
    Integer(child, CHILDID_SELF); // between the cards
    return S_OK;
}

HRESULT BoardAccessible::accDoDefaultAction(VARIANT)
{
    return absent();
}

// Names and values come from the source alone, so a reader cannot set them; a connected board
// answers E_NOTIMPL here, not absent's DISP_E_MEMBERNOTFOUND.
HRESULT BoardAccessible::put_accName(VARIANT, BSTR)
{
    return source_ ? E_NOTIMPL : RPC_E_DISCONNECTED;
}
HRESULT BoardAccessible::put_accValue(VARIANT, BSTR)
{
    return source_ ? E_NOTIMPL : RPC_E_DISCONNECTED;
}

} // namespace tarlina
