/*
 * Builds the engine's password open option from the UTF-8 bytes, escaping braces and backslashes.
 * For example, a{b gives password={a\{b}.
 */
#include "OpenOptions.h"

QByteArray PasswordOpenOption(const QString &password)
{
    QByteArray option = "password={";
    for (const char byte : password.toUtf8()) {
        if (byte == '{' || byte == '}' || byte == '\\')
            option += '\\';
        option += byte;
    }
    option += '}';
    return option;
}
