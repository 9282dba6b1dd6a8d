#pragma once

#include <QString>

#include <functional>

// Opens an address with the desktop's handler; false when that fails.
using UrlOpener = std::function<bool(const QString& address)>;

// Opens a web address, or a file named relative to baseFolder (such as the
// bundled user guide). An empty address opens nothing and is no failure.
bool openUrlAddress(const QString& address, const QString& baseFolder = {});
