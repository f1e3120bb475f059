// The custom page laid out again at a new DPI: the same walk over the
// records and the same arithmetic as opening, with the windows that stand
// moved instead of made, so a page moved to a monitor of another DPI looks
// as one opened there.
#include "classlayer/Failure.h"
#include "custom/CustomCreation.h"
#include "custom/CustomDialog.h"
#include "custom/CustomLayout.h"
#include "resources/custom_ids.h"

class CCustomDialog::Relayout : public custom::RecordVisitor {
public:
    explicit Relayout(CCustomDialog& dialog) : m_dialog(dialog) {}

    void Enter(const custom::WalkStep& step) override
    {
        CCustomDialog& d = m_dialog;
        const qicu& control = *step.control;
        RECT rect = custom::DescribedRect(control.x, control.y, control.width, control.height, d.m_nLeft, d.m_scale);
        custom::Enclose(d.m_nWidth, d.m_nHeight, rect);
        if (step.kind == CU_PICTURE) {
            d.m_pPictureRects[static_cast<size_t>(step.index)] = rect;
            return;
        }
        if (!custom::HasWindow(step.kind)) return;
        d.FitToContent(step.kind, control, rect);
        if (HWND window = d.WindowAt(step.kind, step.index))
            m_moves.push_back({window, rect});
        // A labelled button's width counts; a combo box's list does not.
        if (step.kind == CU_CHECKBOX || step.kind == CU_RADIOBUTTON) custom::Enclose(d.m_nWidth, d.m_nHeight, rect);
        const bool browse = (step.kind == CU_EDIT && control.edit.browse) ||
                            (step.kind == CU_COMBOBOX && control.comboBox.browse);
        if (browse) PlaceBrowseButton(step.browseIndex, rect);
    }

    // Every control at its place in one deferred move.
    void Move() const
    {
        HDWP moves = ::BeginDeferWindowPos(static_cast<int>(m_moves.size()));
        for (const auto& move : m_moves) {
            const RECT& r = move.second;
            if (moves)
                moves = ::DeferWindowPos(moves, move.first, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (moves) ::EndDeferWindowPos(moves);
    }

private:
    void PlaceBrowseButton(int index, const RECT& owner)
    {
        CCustomDialog& d = m_dialog;
        if (index < 0 || static_cast<size_t>(index) >= d.m_pBrowseButtons.size()) return;
        CBitmapButton& button = *d.m_pBrowseButtons[static_cast<size_t>(index)];
        const RECT rect = custom::BrowseRect(owner, button.DrawnSize(), d.m_scale);
        if (button.m_hWnd) m_moves.push_back({button.m_hWnd, rect});
        custom::Enclose(d.m_nWidth, d.m_nHeight, rect);
    }

    CCustomDialog& m_dialog;
    std::vector<std::pair<HWND, RECT>> m_moves;
};

void CCustomDialog::LayOutAgain()
{
    CWnd picture = GetDlgItem(IDC_CUSTOM_PICTURE);
    const RECT pictureRect = picture ? picture.GetWindowRect() : RECT{0, 0, 0, 0};
    m_nLeft = custom::LeftOrigin(pictureRect.right - pictureRect.left, m_scale);
    m_nWidth = 0;
    m_nHeight = 0;
    {
        const custom::PageMeasure measure(m_hWnd, m_dpiFollower.WindowFont(m_hWnd), m_scale);
        m_pMeasure = &measure;
        Relayout relayout(*this);
        int running[custom::kKindCount] = {};
        custom::WalkRecords(m_pControls, running, relayout);
        relayout.Move();
        m_pMeasure = nullptr;
    }
    const custom::ButtonRow row = custom::LayButtonRow(m_nWidth, m_nHeight, m_bHideCancel != 0, m_bShowBack != 0,
                                                       !m_strHelp.IsEmpty(), m_scale);
    m_nWidth = row.width;
    m_nHeight = row.height;
    PlaceButtonRow(row, false);
    // The page keeps the place the system gave it and takes its own size.
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_nWidth, m_nHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}
