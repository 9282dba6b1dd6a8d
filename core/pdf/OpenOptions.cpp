/*
 * Wraps the password's UTF-8 bytes in braces, with a backslash before each brace or backslash:
 * "a}b" gives "password={a\}b}".
 */
#include "OpenOptions.h"

QByteArray passwordOpenOption(const QString &password)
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
