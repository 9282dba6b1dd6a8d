/*
 * Creation is tried before writability, so an existing folder that cannot take files gets the
 * second message.
 */
#include "OutputFolder.h"

#include "PathUtils.h"

QString outputFolderProblem(const QString &folder)
{
    if (!createFolderPath(folder))
        return QStringLiteral("cannot create the output folder %1").arg(folder);
    if (getFolderState(folder) != FolderStateWritable)
        return QStringLiteral("cannot create files in the output folder %1").arg(folder);
    return {};
}
