#include "settings/frm_options.h"

std::unique_ptr<FormWindow> MakeFrmOptionsWindow(FormHost&, EventRunner, QWidget*) { return nullptr; }
