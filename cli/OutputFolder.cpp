#include "OutputFolder.h"

#include "UnitUtility.h"

QString outputFolderProblem(const QString &folder)
{
    if (!CreateFolderPath(folder))
        return QStringLiteral("cannot create the output folder %1").arg(folder);
    if (GetFolderState(folder) != FolderStateWritable)
        return QStringLiteral("cannot create files in the output folder %1").arg(folder);
    return {};
}
