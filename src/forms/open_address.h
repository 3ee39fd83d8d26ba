#pragma once
#include <QString>

class FormHost;

// Asks the screen to open target: an address of any scheme ("mailto:" included), or the key
// word "brevital" (exactly so) for the home page. The desktop's default handler takes it; no
// file is written on the way.
void OpenUrl(FormHost& host, const QString& target);
