#include "diagnostics/RecentLines.h"

#include <atomic>
#include <cstring>

#include <unistd.h>

namespace {

char ring[RecentLines::SlotCount][RecentLines::SlotBytes];
// Lines stored so far; the next one goes to slot count % SlotCount.
std::atomic<quint32> storedCount{0};

void writeAll(int fd, const char *bytes, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, bytes, length);
        if (written <= 0)
            return;
        bytes += written;
        length -= static_cast<size_t>(written);
    }
}

} // namespace

namespace RecentLines {

void store(const QByteArray &line)
{
    const quint32 count = storedCount.load(std::memory_order_relaxed);
    char *slot = ring[count % SlotCount];
    const size_t length = qMin<size_t>(static_cast<size_t>(line.size()), SlotBytes - 1);
    std::memcpy(slot, line.constData(), length);
    // Zero the rest, so a shorter line never shows the tail of the one it replaced.
    std::memset(slot + length, 0, SlotBytes - length);
    storedCount.store(count + 1, std::memory_order_release);
}

void writeTo(int fd)
{
    const quint32 count = storedCount.load(std::memory_order_acquire);
    const quint32 first = count <= SlotCount ? 0 : count - SlotCount;
    for (quint32 index = first; index < count; ++index) {
        const char *slot = ring[index % SlotCount];
        writeAll(fd, slot, strnlen(slot, SlotBytes - 1));
        writeAll(fd, "\r\n", 2);
    }
}

} // namespace RecentLines
