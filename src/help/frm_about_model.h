#pragma once
// The about box "О программе" as the procedures see it.
class FormHost;

class FrmAboutModel {
public:
    explicit FrmAboutModel(FormHost& host) : host(host) {}
    void Form_Load() {}
    void Form_Unload() {}

    FormHost& host;
};
