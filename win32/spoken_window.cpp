// SPDX-License-Identifier: MIT
#include "spoken_window.h"

#include "accessible_wrapper.h"

namespace tarlina {
namespace {

// Answers a window's accessible name, description and role from fixed words, and passes what it
// has no words for to the standard object. MakeWindowSpoken keeps the words in a factory, which
// builds a wrapper for the requested object and tells it whether that is the client area.
class SpokenWindowAccessible final : public AccessibleWrapper {
public:
    // `client`: the client area's object, which has the description and
    // the role too; else the window's frame, which has the name only.
    SpokenWindowAccessible(IAccessible* standard, const SpokenWindow& words, bool client)
        : AccessibleWrapper(standard)
        , words_(words)
    {
        // Emptying these fields makes the later tests fall through to the standard object, so the
        // frame keeps the system's description and role.
        if (!client) {
            words_.description.clear();
            words_.role = 0;
        }
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        return Self(child) ? Answer(words_.name, name) : standard()->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override
    {
        if (Self(child) && !words_.description.empty())
            return Answer(words_.description, text);
        return standard()->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (Self(child) && words_.role && role) {
            role->vt = VT_I4;
            role->lVal = words_.role;
            return S_OK;
        }
        return standard()->get_accRole(child, role);
    }

private:
    // Child elements, such as the parts of a frame, have other ids and keep their standard
    // answers.
    static bool Self(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

    // A copy for each wrapper, so clearing fields for the frame leaves the factory's words whole
    // for the client area.
    SpokenWindow words_;
};

} // namespace

bool MakeWindowSpoken(HWND window, SpokenWindow words)
{
    return WrapStandardAccessible(window, [words = std::move(words)](IAccessible* standard, LONG object) {
        return new SpokenWindowAccessible(standard, words, object == OBJID_CLIENT);
    });
}

} // namespace tarlina
