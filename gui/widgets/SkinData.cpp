/*
 * Loads a skin file and applies its style sheet to the whole application.
 */
#include "SkinData.h"

#include "SkinFile.h"

#include <QApplication>

SkinData::SkinData(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("skin"));
}

bool SkinData::loadFromFile(const QString& path)
{
    const std::optional<QString> styleSheet = readSkinFile(path);
    if (!styleSheet)
        return false;
    // Set on qApp, replacing any earlier sheet.
    qApp->setStyleSheet(*styleSheet);
    return true;
}
