#include "help/frm_about.h"

std::unique_ptr<FormWindow> MakeFrmAboutWindow(FormHost&, EventRunner, QWidget*) { return nullptr; }
