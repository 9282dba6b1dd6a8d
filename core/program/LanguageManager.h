#pragma once

#include "LanguageFile.h"

#include <QEvent>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// Sent synchronously to every window after a language switch.
inline constexpr QEvent::Type LanguageChangedEvent = static_cast<QEvent::Type>(0x8200);

// Finds the language files, activates a language by its code and applies its
// texts: keyed texts by langText, form texts by applyTexts.
class LanguageManager
{
public:
    // Language files lie in "Langs" inside the program folder, or in the
    // program folder itself when there is no such sub-folder.
    void setProgramFolder(const QString& programFolder);

    // One "code=name" entry per language, in the order the files are found.
    bool getAvailableLanguages(QStringList& languages) const;

    // Clears the loaded texts and loads every file of the code. On success the
    // OnLanguageChanged event runs; without a file the code is cleared and
    // m_lastError says so.
    void setLanguageCode(const QString& code);

    [[nodiscard]] QString langText(const QString& id, const QString& defaultText) const;

    // Applies the active language's texts for the owner's form class (or
    // asClassName) to its named children, or to the owner itself. An entry for
    // a missing child is skipped; an entry that cannot be applied stops the
    // pass, sets m_lastError and gives false.
    bool applyTexts(QObject* owner, const QString& asClassName = {});

    // Drops the keyed texts and/or the form texts.
    void clear(bool consts, bool props);

    [[nodiscard]] const QString& languageCode() const { return m_languageCode; }
    [[nodiscard]] const QString& languageName() const { return m_languageName; }
    [[nodiscard]] const QString& lastError() const { return m_lastError; }

    std::function<void(LanguageManager*)> onLanguageChanged;

private:
    [[nodiscard]] QStringList languageFilePaths() const;
    bool applyEntry(QObject* owner, const FormTextEntry& entry);

    QString m_languageFolder;
    QString m_languageCode;
    QString m_languageName;
    QString m_lastError;
    QHash<QString, QString> m_texts;
    QHash<QString, QList<FormTextEntry>> m_formTexts;
};

// The section of the language files that holds a form's texts: its
// "LanguageSection" class info, so that C++ names can change without
// breaking the files; the class name when it has none.
QString languageSection(const QObject& form);

// The program's one language manager.
LanguageManager& langManager();

// Warning shown when a dialog's texts cannot be applied.
QString languageWarningText(const LanguageManager& manager, const QString& componentName,
                            const QString& className);
