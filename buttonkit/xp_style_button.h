// The button our dialogs use: a CButtonST whose face and frame come from the
// visual theme while one is active, through a CThemeHelperST. The caption
// keeps its colour slots either way.
#pragma once

#include "button_st.h"
#include "theme_helper.h"

class CXPStyleButtonST : public CButtonST {
public:
    // The helper stays the caller's and must outlive the button; null drops the theme.
    void SetThemeHelper(CThemeHelperST* helper);

protected:
    ThemedParts DrawThemedParts(CDC& dc, const DRAWITEMSTRUCT& item, bool hot) override;

private:
    CThemeHelperST* m_themeHelper = nullptr;
};
