#pragma once

#include "UnitLanguageFile.h"

#include <QEvent>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// Sent synchronously to every window after a language switch.
inline constexpr QEvent::Type WM_LANGUAGECHANGED = static_cast<QEvent::Type>(0x8200);

// Finds the language files, activates a language by its code and applies its
// texts: keyed texts by LangText, form texts by LangVCL.
class TLanguageManager
{
public:
    // Language files lie in "Langs" inside the program folder, or in the
    // program folder itself when there is no such sub-folder.
    void SetProgramFolder(const QString& programFolder);

    // One "code=name" entry per language, in the order the files are found.
    bool GetAvailableLanguages(QStringList& languages) const;

    // Clears the loaded texts and loads every file of the code. On success the
    // OnLanguageChanged event runs; without a file the code is cleared and
    // fLastError says so.
    void SetLanguageCode(const QString& code);

    [[nodiscard]] QString LangText(const QString& id, const QString& defaultText) const;

    // Applies the active language's texts for the owner's form class (or
    // asClassName) to its named children, or to the owner itself. An entry for
    // a missing child is skipped; an entry that cannot be applied stops the
    // pass, sets fLastError and gives false.
    bool LangVCL(QObject* owner, const QString& asClassName = {});

    // Drops the keyed texts and/or the form texts.
    void Clear(bool consts, bool props);

    [[nodiscard]] const QString& LanguageCode() const { return fLanguageCode; }
    [[nodiscard]] const QString& LanguageName() const { return fLanguageName; }
    [[nodiscard]] const QString& LastError() const { return fLastError; }

    std::function<void(TLanguageManager*)> fOnLanguageChanged;

private:
    [[nodiscard]] QStringList LanguageFilePaths() const;
    bool ApplyEntry(QObject* owner, const TFormTextEntry& entry);

    QString FLanguageFolder;
    QString fLanguageCode;
    QString fLanguageName;
    QString fLastError;
    QHash<QString, QString> FTexts;
    QHash<QString, QList<TFormTextEntry>> FFormTexts;
};

// The program's one language manager.
TLanguageManager& LangManager();

// Warning shown when a dialog's texts cannot be applied.
QString LanguageWarningText(const TLanguageManager& manager, const QString& componentName,
                            const QString& className);
