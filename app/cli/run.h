#pragma once
// Carries out a parsed request in the current folder.
#include <QByteArray>
#include <functional>

#include "cli/args.h"

// Appends what the request prints to out; calls drain whenever out has grown large, so that a
// long range streams instead of piling up. Returns the exit status.
int RunRequest(const Invocation& r, QByteArray& out, const std::function<void(QByteArray&)>& drain);
