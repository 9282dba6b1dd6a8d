#pragma once

#include <QByteArray>
#include <QString>

// The open options of one conversion job: the probe's (a password, already
// quoted) and how pages without a text layer are treated. recognise off gives
// ocr=never; on gives ocr=auto, limited to one language for "eng" or
// "chi_sim". Only these fixed words are ever added, never typed text.
QByteArray jobOpenOptions(const QByteArray& probeOptions, bool recognise, const QString& ocrLanguage);
