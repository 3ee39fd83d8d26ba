#include "forms/frm_about_model.h"

#include "core/version.h"
#include "help/open_url.h"
#include "forms/form_host.h"
#include "forms/open_address.h"

namespace {

Geometry G(int left, int top, int width, int height) { return {left, top, width, height}; }

}  // namespace

FrmAboutModel::FrmAboutModel(FormHost& host) : host(host)
{
    picIcon.g = G(240, 240, 480, 480);
    lblTitle.caption = QStringLiteral("Zerize dirirezud");
    lblTitle.g = G(1050, 240, 3645, 375);
    lblVersion.caption = QStringLiteral("Velmora  v") + QLatin1String(kProgramVersion);
    lblVersion.g = G(1050, 660, 3645, 255);
    lblDescription.caption = QStringLiteral("Вечный календарь. Автор — команда Zerize dirirezud, 2026 год.");
    lblDescription.g = G(1050, 960, 3645, 480);
    lblWWW.caption = HomePageUrl();
    lblWWW.toolTip = QStringLiteral("Загляни сюда");
    lblWWW.foreColor = 0x00FF0000;
    lblWWW.g = G(1050, 1500, 3645, 255);
    lblEmail.caption = ContactEmail();
    lblEmail.toolTip = QStringLiteral("E-mail");
    lblEmail.foreColor = 0x00800000;
    lblEmail.g = G(1050, 1800, 3645, 255);
    for (Label* l : {&lblTitle, &lblVersion, &lblDescription, &lblWWW, &lblEmail}) l->transparent = true;
    Line1[0] = {120, 2190, 4770, 2190, 0x00808080};
    Line1[1] = {120, 2205, 4770, 2205, 0x00FFFFFF};
    cmdOK.caption = QStringLiteral("OK");
    cmdOK.g = G(3660, 2340, 1110, 375);
}

void FrmAboutModel::Form_Load() { lblEmailHand = lblWWWHand; }

void FrmAboutModel::lblWWW_Click() { OpenUrl(host, QStringLiteral("brevital")); }

void FrmAboutModel::lblEmail_Click() { OpenUrl(host, QStringLiteral("mailto:") + ContactEmail()); }

void FrmAboutModel::cmdOK_Click() { host.UnloadForm(FormId::About); }
