#pragma once
#include <memory>

#include "ui/form_window.h"

class FormHost;

// The Qt dialog of frmOptions, made when the host loads the form.
std::unique_ptr<FormWindow> MakeFrmOptionsWindow(FormHost& host, EventRunner run, QWidget* parent);
