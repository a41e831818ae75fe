// SPDX-License-Identifier: MIT
#include "spoken_list.h"

#include "accessible_wrapper.h"

#include <memory>

namespace tarlina {
namespace {

using SpokenLine = std::function<std::wstring(int)>;

// The list box's standard object for the list itself, but for its name;
// its lines, which not every system's object offers as children (Wine's
// has none), answered here from the list box: named as said, with their
// place, selection and focus.
class SpokenListAccessible final : public AccessibleWrapper {
public:
    SpokenListAccessible(HWND list, IAccessible* standard, std::shared_ptr<const SpokenLine> spoken)
        : AccessibleWrapper(standard)
        , list_(list)
        , spoken_(std::move(spoken))
    {
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        // Line sorts the child into three cases: 0 and up is a line, -1 the list itself, -2
        // anything else, which goes straight to the standard object.
        const long line = Line(child);
        // Asked only while the list box is there: the words come from its owner.
        if (name && line >= -1 && IsWindow(list_)) {
            const std::wstring said = (*spoken_)(static_cast<int>(line));
            if (!said.empty())
                return Answer(said, name);
        }
        // A line without words ends here with a null name and S_FALSE, since the standard object
        // may not know the line as a child. Only the list itself falls back to the system's name.
        if (line >= 0)
            return name ? (*name = nullptr, S_FALSE) : E_POINTER;
        return standard()->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        if (!count)
            return E_POINTER;
        *count = Count();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override
    {
        // S_FALSE with a null object tells the client that the line has no object of its own, so
        // it keeps asking this one with the line's id.
        if (Line(child) >= 0) {
            if (out)
                *out = nullptr;
            return S_FALSE; // a simple child, answered by its id
        }
        return standard()->get_accChild(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (Line(child) >= 0 && role) {
            role->vt = VT_I4;
            role->lVal = ROLE_SYSTEM_LISTITEM;
            return S_OK;
        }
        return standard()->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        const long line = Line(child);
        if (line >= 0 && state) {
            // With nothing selected this is LB_ERR, which is -1 and so matches no line.
            const auto current = SendMessageW(list_, LB_GETCURSEL, 0, 0);
            long s = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_READONLY;
            if (current == line) {
                s |= STATE_SYSTEM_SELECTED;
                // Focus sits on the list box window, so the selected line counts as focused only
                // while that window has it. GetFocus sees just the calling thread's input queue.
                if (GetFocus() == list_)
                    s |= STATE_SYSTEM_FOCUSED;
            }
            state->vt = VT_I4;
            state->lVal = s;
            return S_OK;
        }
        return standard()->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override
    {
        if (!focus)
            return E_POINTER;
        focus->vt = VT_EMPTY;
        if (GetFocus() != list_)
            return S_FALSE;
        const auto current = SendMessageW(list_, LB_GETCURSEL, 0, 0);
        focus->vt = VT_I4;
        focus->lVal = current >= 0 ? static_cast<long>(current) + 1 : CHILDID_SELF;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        const long line = Line(child);
        if (line >= 0) {
            RECT r{};
            if (!left || !top || !width || !height)
                return E_POINTER;
            // The list box gives the rectangle in its own client coordinates and LB_ERR for a line
            // it no longer has. Only the corner needs converting to the screen, as width and
            // height are differences.
            if (SendMessageW(list_, LB_GETITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&r)) == LB_ERR)
                return E_INVALIDARG;
            POINT origin{r.left, r.top};
            ClientToScreen(list_, &origin);
            *left = origin.x;
            *top = origin.y;
            *width = r.right - r.left;
            *height = r.bottom - r.top;
            return S_OK;
        }
        return standard()->accLocation(left, top, width, height, child);
    }

private:
    long Count() const
    {
        // LB_ERR is negative and becomes 0, so a failed query reads as an empty list and no child
        // id passes for a line.
        const auto count = SendMessageW(list_, LB_GETCOUNT, 0, 0);
        return count > 0 ? static_cast<long>(count) : 0;
    }
    // The line (0-based) a child id names, -1 for the list itself, -2 for
    // anything else.
    long Line(const VARIANT& child) const
    {
        if (child.vt != VT_I4)
            return -2;
        if (child.lVal == CHILDID_SELF)
            return -1;
        // The count is asked afresh on each call because lines come and go while a client holds
        // the object. With 3 lines, ids 1 to 3 give 0 to 2, and id 4 gives -2.
        return child.lVal > 0 && child.lVal <= Count() ? child.lVal - 1 : -2;
    }

    HWND list_;
    // Shared with the factory in MakeListSpoken, so the function stays alive for as long as a
    // client holds this object, even after the window is gone.
    std::shared_ptr<const SpokenLine> spoken_;
};

} // namespace

bool MakeListSpoken(HWND list, std::function<std::wstring(int line)> spokenLine)
{
    auto spoken = std::make_shared<const SpokenLine>(std::move(spokenLine));
    // The factory captures the shared pointer, so all wrappers use one copy of the function and
    // its captured state. It returns null for objects other than the client area.
    return WrapStandardAccessible(list, [list, spoken](IAccessible* standard, LONG object) -> AccessibleWrapper* {
        return object == OBJID_CLIENT ? new SpokenListAccessible(list, standard, spoken) : nullptr;
    });
}

} // namespace tarlina
