#pragma once
// Carries out a parsed request in the current folder.
#include <functional>
#include <string>

#include "cli/args.h"

// Appends what the request prints to out; calls drain whenever out has grown large, so that a
// long range streams instead of piling up. terminal: standard output is a terminal that may
// be given reverse video. Returns the exit status: 0 done, 1 a search that found nothing.
// finished, when given, gets that status once all is drained, while the form still stands: a
// program that ends there need not take it down.
int RunRequest(const Invocation& r, std::string& out, const std::function<void(std::string&)>& drain,
               bool terminal = false, const std::function<void(int)>& finished = {});
