#pragma once

#include <QString>

// Qt's own texts (standard dialog buttons, the file dialog) follow the
// program's active language, from the translations Qt ships. A language Qt
// has no translation for leaves them as Qt has them built in (English).
void useQtTranslation(const QString& languageCode);
