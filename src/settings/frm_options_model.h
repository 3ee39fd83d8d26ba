#pragma once
// The place settings dialog "Настройка" as the procedures see it.
class FormHost;

class FrmOptionsModel {
public:
    explicit FrmOptionsModel(FormHost& host) : host(host) {}
    void Form_Load() {}
    void Form_Unload() {}

    FormHost& host;
};
