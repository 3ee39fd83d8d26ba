#pragma once
#include <memory>

#include "ui/form_window.h"

class FormHost;

// The Qt dialog of frmPrint, made when the host loads the form.
std::unique_ptr<FormWindow> MakeFrmPrintWindow(FormHost& host, EventRunner run, QWidget* parent);
