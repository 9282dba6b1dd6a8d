#include "JobOpenOptions.h"

QByteArray jobOpenOptions(const QByteArray& probeOptions, bool recognise, const QString& ocrLanguage)
{
    QByteArray options = probeOptions;
    if (!options.isEmpty())
        options += ' ';
    if (!recognise)
        return options + "ocr=never";
    options += "ocr=auto";
    // Without a language the engine picks one per page among those installed.
    if (ocrLanguage == QLatin1String("eng"))
        options += " ocrlanguages={eng}";
    else if (ocrLanguage == QLatin1String("chi_sim"))
        options += " ocrlanguages={chi_sim}";
    return options;
}
