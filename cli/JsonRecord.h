#pragma once

#include "FileReport.h"

#include <QString>

#include <string>

// One line of --format jsonl for a finished file: path (as the user named
// it), status, error, pages with their paragraphs, seconds. text is the
// file's normalised text, written with page markers.
std::string jsonRecord(const QString &path, const FileReport &report, const std::string &text);
