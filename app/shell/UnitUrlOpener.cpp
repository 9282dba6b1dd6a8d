/*
 * Opens an address with the desktop's handler, resolving relative paths against baseFolder; an
 * empty address counts as success, and an invalid one fails.
 */
#include "UnitUrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

bool OpenUrlAddress(const QString& address, const QString& baseFolder)
{
    if (address.isEmpty())
        return true;
    const QUrl url = QUrl::fromUserInput(address, baseFolder);
    return url.isValid() && QDesktopServices::openUrl(url);
}
