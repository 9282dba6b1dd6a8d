/*
 * A QObject named "skin" whose LoadFromFile applies a checked skin file as the style sheet of the
 * whole application; a rejected file leaves the current style sheet in place.
 */
#include "UnitSkinData.h"

#include "UnitSkinFile.h"

#include <QApplication>

TSkinData::TSkinData(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("skin"));
}

bool TSkinData::LoadFromFile(const QString& path)
{
    const std::optional<QString> styleSheet = ReadSkinFile(path);
    if (!styleSheet)
        return false;
    qApp->setStyleSheet(*styleSheet);
    return true;
}
