/*
 * Loads language files from the language folder and serves their texts. setProgramFolder has to
 * run first, since languageFilePaths lists nothing until a folder is set. setLanguageCode merges
 * every file with the requested code into m_texts and m_formTexts, which langText and applyTexts
 * then read. applyTexts sets Qt properties on a form or its children by object name, and
 * langManager gives the one shared instance.
 */
#include "LanguageManager.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QSet>

void LanguageManager::setProgramFolder(const QString& programFolder)
{
    const QDir folder(programFolder);
    m_languageFolder = folder.exists(QStringLiteral("Langs")) ? folder.filePath(QStringLiteral("Langs"))
                                                              : folder.path();
}

QStringList LanguageManager::languageFilePaths() const
{
    QStringList paths;
    if (m_languageFolder.isEmpty())
        return paths;
    const QDir folder(m_languageFolder);
    // Sorted by name, so when several files share a code, their order decides which name and which
    // texts win.
    const QStringList names = folder.entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        if (parseLanguageFileName(name))
            paths.append(folder.filePath(name));
    }
    return paths;
}

bool LanguageManager::getAvailableLanguages(QStringList& languages) const
{
    QSet<QString> listed;
    for (const QString& path : languageFilePaths()) {
        // The dereference holds because languageFilePaths keeps only names that
        // parseLanguageFileName accepts.
        const QString code = parseLanguageFileName(QFileInfo(path).fileName())->code;
        // Only the first readable file of each code is listed; an unreadable one leaves the code
        // open for a later file.
        if (listed.contains(code))
            continue;
        const std::optional<LanguageFile> file = readLanguageFile(path);
        if (!file)
            continue;
        listed.insert(code);
        // A file without a Name gives "de=de" for code "de".
        languages.append(code + QLatin1Char('=') + (file->name.isEmpty() ? code : file->name));
    }
    return true;
}

void LanguageManager::setLanguageCode(const QString& code)
{
    clear(true, true);
    m_languageName.clear();
    m_lastError.clear();
    bool found = false;
    for (const QString& path : languageFilePaths()) {
        if (parseLanguageFileName(QFileInfo(path).fileName())->code != code)
            continue;
        const std::optional<LanguageFile> file = readLanguageFile(path);
        if (!file)
            continue;
        found = true;
        // The first non-empty name among the code's files is kept; QHash::insert lets messages of
        // a later file replace equal keys, while form texts are appended so both files apply in
        // order.
        if (m_languageName.isEmpty())
            m_languageName = file->name;
        m_texts.insert(file->messages);
        for (auto form = file->formTexts.cbegin(); form != file->formTexts.cend(); ++form)
            m_formTexts[form.key()].append(form.value());
    }
    // A failed switch still leaves the texts cleared and does not run onLanguageChanged.
    if (!found) {
        m_lastError = QStringLiteral("Language not found");
        m_languageCode.clear();
        return;
    }
    m_languageCode = code;
    if (onLanguageChanged)
        onLanguageChanged(this);
}

QString LanguageManager::langText(const QString& id, const QString& defaultText) const
{
    return m_texts.value(id, defaultText);
}

bool LanguageManager::applyTexts(QObject* owner, const QString& asClassName)
{
    const QString className = asClassName.isEmpty() ? languageSection(*owner) : asClassName;
    m_lastError.clear();
    for (const FormTextEntry& entry : m_formTexts.value(className)) {
        if (!applyEntry(owner, entry))
            return false;
    }
    return true;
}

bool LanguageManager::applyEntry(QObject* owner, const FormTextEntry& entry)
{
    // An entry named after the owner itself targets the owner; otherwise findChild searches all
    // descendants recursively and takes the first match.
    QObject* target = entry.objectName == owner->objectName()
                          ? owner
                          : owner->findChild<QObject*>(entry.objectName);
    if (target == nullptr)
        return true;
    const QByteArray property = entry.property.toLatin1();
    // Checked first: setProperty would otherwise add a dynamic property.
    if (target->metaObject()->indexOfProperty(property.constData()) < 0) {
        m_lastError = QStringLiteral("%1.%2: no such property").arg(entry.objectName, entry.property);
        return false;
    }
    // setProperty gives false when the text cannot be converted to the property's type or the
    // property cannot be written.
    if (!target->setProperty(property.constData(), entry.value)) {
        m_lastError = QStringLiteral("%1.%2: invalid value \"%3\"")
                         .arg(entry.objectName, entry.property, entry.value);
        return false;
    }
    return true;
}

void LanguageManager::clear(bool consts, bool props)
{
    if (consts)
        m_texts.clear();
    if (props)
        m_formTexts.clear();
}

QString languageSection(const QObject& form)
{
    const QMetaObject* meta = form.metaObject();
    const int index = meta->indexOfClassInfo("LanguageSection");
    return QString::fromLatin1(index >= 0 ? meta->classInfo(index).value() : meta->className());
}

LanguageManager& langManager()
{
    static LanguageManager manager;
    return manager;
}

QString languageWarningText(const LanguageManager& manager, const QString& componentName,
                            const QString& className)
{
    return manager.languageName() + QStringLiteral(" (") + manager.languageCode() + QStringLiteral("): [")
           + componentName + QStringLiteral(" (") + className + QStringLiteral(")] ")
           + manager.lastError();
}
