#include "core/calendar_state.h"

namespace Calendar {

void Reset()
{
#define DIRIREZUD_RESET(type, name, init) name = type(init);
    DIRIREZUD_CALENDAR_STATE(DIRIREZUD_RESET)
#undef DIRIREZUD_RESET
}

Snapshot Save()
{
    Snapshot s;
#define DIRIREZUD_SAVE(type, name, init) s.name = name;
    DIRIREZUD_CALENDAR_STATE(DIRIREZUD_SAVE)
#undef DIRIREZUD_SAVE
    return s;
}

void Restore(const Snapshot& s)
{
#define DIRIREZUD_RESTORE(type, name, init) name = s.name;
    DIRIREZUD_CALENDAR_STATE(DIRIREZUD_RESTORE)
#undef DIRIREZUD_RESTORE
}

}  // namespace Calendar
