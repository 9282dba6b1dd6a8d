/*
 * Turns a typed address or a relative file name into a URL and hands it to the desktop.
 */
#include "UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

bool openUrlAddress(const QString& address, const QString& baseFolder)
{
    if (address.isEmpty())
        return true;
    const QUrl url = QUrl::fromUserInput(address, baseFolder);
    return url.isValid() && QDesktopServices::openUrl(url);
}
