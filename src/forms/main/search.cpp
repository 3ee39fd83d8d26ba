// "&Найти день": the next day of the displayed year whose texts hold the search text.
#include "search/day_search.h"
#include "forms/main/frm_main_model.h"

void FrmMainModel::cmdSearch_Click()
{
    const std::optional<SearchHit> hit = NextSearchHit(txtSearch.text, {CurYear, ShownStyle(), PanelTab == 1, MonthLen}, SearchPos);
    if (!hit) return;
    // Only the month moves: a hit in the next year shows on its day of the displayed one.
    cboMonth.select(MonthOf(hit->shown) - 1);
    int cell = -1;
    for (int i = 0; i < 37 && cell < 0; ++i)
        if (lblDay[i].caption.toInt() == DayOf(hit->shown)) cell = i;
    SearchPos = int16_t(hit->offset);
    if (cell >= 0) lblDay_Click(cell);
}

// From the first change of the text on, Enter presses "&Найти день".
void FrmMainModel::txtSearch_Change(const QString& text)
{
    txtSearch.text = text;
    cmdSearch.isDefault = true;
}
