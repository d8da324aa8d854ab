#pragma once

#include <QMutex>
#include <QString>
#include <QWaitCondition>
#include <QtGlobal>

#include <functional>
#include <optional>

// What the tools need in memory, and how a batch shares what it has.
//
// A tool's need is its peak resident memory for an image of so many pixels, a line measured
// per tool as the engine runs it (bench/bench_tool_memory.py) plus a margin. An item asks for
// what its steps need before it starts and waits until that fits beside the items running;
// its tools are then capped at what it was given.
namespace memory_need {

// The steps whose memory is measured.
enum class Step {
    JxlLossy,      // cjxl from pixels, quality 68 and up
    JxlLossyLow,   // cjxl below quality 68 (it then keeps far more per pixel)
    JxlLossless,   // cjxl at quality 100
    JxlTranscode,  // cjxl keeping a JPEG's bitstream
    JxlDecode,     // djxl to a picture
    AvifEncode,
    AvifDecode,
    Magick,        // ImageMagick reading and writing one picture (per frame)
    Jpegli,
    Oxipng,
    ScoreSession,  // the scorer kept running for an image's tries
    Scorer,        // the scorer run once for a pair
};

// Peak resident bytes of `step` on `pixels` pixels (frames included), with the margin.
quint64 of(Step step, quint64 pixels);

// How far a tool's address space runs ahead of its resident memory on `threads` threads (each
// thread's stack is reserved, mostly never touched; the allocator keeps to two arenas): added to
// a tool's cap so that the cap limits what it uses, not what it reserves.
// `program` is the tool's file name: avifenc's encoder reserves buffers per thread besides.
quint64 addressSlack(int threads, const QString& program = {});

// The memory a batch may give its items: the room its container leaves (cgroup v1 or v2) or
// the machine's available memory, whichever is less, minus a margin for the program itself;
// KESTROVA_MEMORY_MB sets it (0: no limit). 0 when unknown.
quint64 batchBudget();
// Memory the system can give without swapping (MemAvailable, or the container's room where
// that is less), or 0 when unknown.
quint64 availableMemory();

// "3.4 GB": a size of memory as the messages give it.
QString describe(quint64 bytes);

}  // namespace memory_need

// Shares a batch's memory among its items. An item waits until what it needs fits beside the
// others'; one that needs more than the whole total waits until it is alone, then runs with
// all of it.
class MemoryAdmission {
public:
    explicit MemoryAdmission(quint64 total = 0) : m_total(total) {}
    // The program's own, shared by all its batches.
    static MemoryAdmission& ofProcess();
    // Sets the total when nothing holds any of it (the memory free now is then all there is).
    void renewWhenIdle(quint64 total);
    quint64 total() const;
    // Waits for `bytes`; what was granted (`bytes`, or the whole total for an item that needs
    // more), or nothing when `canceled` said so while waiting. Hand the grant back to release.
    std::optional<quint64> acquire(quint64 bytes, const std::function<bool()>& canceled);
    void release(quint64 granted);
    quint64 inUse() const;
    int holders() const;

private:
    mutable QMutex m_mutex;
    QWaitCondition m_freed;
    quint64 m_total;
    quint64 m_used = 0;
    int m_holders = 0;
};
