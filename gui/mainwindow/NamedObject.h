#pragma once

#include <QString>

// Gives a new object its object name, the key language files address it by.
template <typename T>
T* named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}
