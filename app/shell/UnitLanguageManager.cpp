/*
 * Finds the language files, loads every file of a chosen code into two tables, and applies them.
 * FTexts maps message ids to texts for LangText. FFormTexts maps a form class name to property
 * assignments, which LangVCL sets on the form or on its named children. SetProgramFolder must run
 * first: with an empty folder there are no files, so no languages, and SetLanguageCode fails.
 * LangManager gives the one shared instance, and LanguageWarningText builds a message from its
 * name, code and last error.
 */
#include "UnitLanguageManager.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QSet>

void TLanguageManager::SetProgramFolder(const QString& programFolder)
{
    const QDir folder(programFolder);
    FLanguageFolder = folder.exists(QStringLiteral("Langs")) ? folder.filePath(QStringLiteral("Langs"))
                                                              : folder.path();
}

QStringList TLanguageManager::LanguageFilePaths() const
{
    QStringList paths;
    if (FLanguageFolder.isEmpty())
        return paths;
    const QDir folder(FLanguageFolder);
    // Only files are listed, sorted by name, so the order of languages and of the files merged for
    // one code follows the file names; ParseLanguageFileName then drops names whose form it does
    // not accept.
    const QStringList names = folder.entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        if (ParseLanguageFileName(name))
            paths.append(folder.filePath(name));
    }
    return paths;
}

bool TLanguageManager::GetAvailableLanguages(QStringList& languages) const
{
    QSet<QString> listed;
    for (const QString& path : LanguageFilePaths()) {
        // The dereference relies on LanguageFilePaths having kept only names that parse.
        const QString code = ParseLanguageFileName(QFileInfo(path).fileName())->code;
        // A code is listed once, named by its first readable file; an unreadable file does not
        // mark its code, so a later file of the same code can still list it.
        if (listed.contains(code))
            continue;
        const std::optional<TLanguageFile> file = ReadLanguageFile(path);
        if (!file)
            continue;
        listed.insert(code);
        // A file without a name shows its code twice, e.g. "de=de"; the result is always true.
        languages.append(code + QLatin1Char('=') + (file->name.isEmpty() ? code : file->name));
    }
    return true;
}

void TLanguageManager::SetLanguageCode(const QString& code)
{
    // Clearing before the search means a failed switch leaves no texts of the former language, and
    // LanguageCode becomes empty.
    Clear(true, true);
    fLanguageName.clear();
    fLastError.clear();
    bool found = false;
    for (const QString& path : LanguageFilePaths()) {
        if (ParseLanguageFileName(QFileInfo(path).fileName())->code != code)
            continue;
        const std::optional<TLanguageFile> file = ReadLanguageFile(path);
        if (!file)
            continue;
        found = true;
        if (fLanguageName.isEmpty())
            fLanguageName = file->name;
        // Keyed texts from later files replace the same ids from earlier files.
        FTexts.insert(file->messages);
        for (auto form = file->formTexts.cbegin(); form != file->formTexts.cend(); ++form)
            FFormTexts[form.key()].append(form.value());
    }
    if (!found) {
        fLastError = QStringLiteral("Language not found");
        fLanguageCode.clear();
        return;
    }
    fLanguageCode = code;
    if (fOnLanguageChanged)
        fOnLanguageChanged(this);
}

QString TLanguageManager::LangText(const QString& id, const QString& defaultText) const
{
    // An id the active language lacks gives defaultText.
    return FTexts.value(id, defaultText);
}

bool TLanguageManager::LangVCL(QObject* owner, const QString& asClassName)
{
    const QString className =
        asClassName.isEmpty() ? QString::fromLatin1(owner->metaObject()->className()) : asClassName;
    fLastError.clear();
    // A class with no entries gets an empty list, so nothing is applied and the result is true.
    for (const TFormTextEntry& entry : FFormTexts.value(className)) {
        if (!ApplyEntry(owner, entry))
            return false;
    }
    return true;
}

bool TLanguageManager::ApplyEntry(QObject* owner, const TFormTextEntry& entry)
{
    // An entry naming the owner itself targets the owner; any other name is searched among all
    // descendants, and the first match is used.
    QObject* target = entry.objectName == owner->objectName()
                          ? owner
                          : owner->findChild<QObject*>(entry.objectName);
    if (target == nullptr)
        return true;
    const QByteArray property = entry.property.toLatin1();
    // Checked first: setProperty would otherwise add a dynamic property.
    if (target->metaObject()->indexOfProperty(property.constData()) < 0) {
        fLastError = QStringLiteral("%1.%2: no such property").arg(entry.objectName, entry.property);
        return false;
    }
    // setProperty fails here when the text cannot be converted to the property's type.
    if (!target->setProperty(property.constData(), entry.value)) {
        fLastError = QStringLiteral("%1.%2: invalid value \"%3\"")
                         .arg(entry.objectName, entry.property, entry.value);
        return false;
    }
    return true;
}

void TLanguageManager::Clear(bool consts, bool props)
{
    if (consts)
        FTexts.clear();
    if (props)
        FFormTexts.clear();
}

TLanguageManager& LangManager()
{
    static TLanguageManager manager;
    return manager;
}

QString LanguageWarningText(const TLanguageManager& manager, const QString& componentName,
                            const QString& className)
{
    return manager.LanguageName() + QStringLiteral(" (") + manager.LanguageCode() + QStringLiteral("): [")
           + componentName + QStringLiteral(" (") + className + QStringLiteral(")] ")
           + manager.LastError();
}
