/*
 * Trims the C library's heaps where glibc is in use, with collect() running the script engine's
 * garbage collection first if create() has supplied an engine.
 */
#include "foundation/FreedMemory.h"

#include <QJSEngine>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

FreedMemory::FreedMemory(QObject *parent)
    : QObject(parent)
{
}

FreedMemory *FreedMemory::create(QQmlEngine *, QJSEngine *jsEngine)
{
    auto *freed = new FreedMemory;
    freed->m_engine = jsEngine;
    return freed;
}

void FreedMemory::giveBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void FreedMemory::collect()
{
    if (m_engine)
        m_engine->collectGarbage();
    giveBack();
}
