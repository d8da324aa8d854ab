#pragma once

#include "model/outcome.h"

#include "core/engine/error_ids.h"

#include <QString>

#include <stdexcept>
#include <type_traits>
#include <utility>

// An entry's message with its "%1", "%2", … filled in one pass (a path that holds "%2"
// stays as it is).
template <typename... Args>
QString errorMessage(const ErrorEntry& entry, const Args&... args)
{
    static_assert((!std::is_arithmetic_v<Args> && ...), "numbers go in as QString::number(…)");
    const QString text = QString::fromUtf8(entry.text);
    if constexpr (sizeof...(Args) == 0)
        return text;
    else
        return text.arg(QString(args)...);
}

// The row of an entry, with its message filled in.
template <typename... Args>
ErrorRow errorRow(const ErrorEntry& entry, const Args&... args)
{
    return {QString::fromLatin1(entry.id), errorMessage(entry, args...)};
}

// Errors raised inside the engine. Only the worker catches them; everything else lets
// them travel. Each conversion error carries a short id naming the stage and a message.

class ConversionError : public std::runtime_error {
public:
    // Every error comes from the table of ids (core/error_ids.h).
    template <typename... Args>
    explicit ConversionError(const ErrorEntry& entry, const Args&... args)
        : ConversionError(QString::fromLatin1(entry.id), errorMessage(entry, args...)) {}
    const QString& id() const { return m_id; }
    const QString& msg() const { return m_msg; }
    // The same error, its message followed by `more` (what became of the files).
    ConversionError followedBy(const QString& more) const { return ConversionError(m_id, m_msg + more); }

private:
    ConversionError(QString id, QString msg)
        : std::runtime_error(msg.toStdString()), m_id(std::move(id)), m_msg(std::move(msg)) {}
    QString m_id;
    QString m_msg;
};

class GenericException : public ConversionError {
public:
    using ConversionError::ConversionError;
};

// About files and folders; not an operating-system error.
class FileException : public ConversionError {
public:
    using ConversionError::ConversionError;
};

class CancellationException : public std::exception {
public:
    const char* what() const noexcept override { return "canceled"; }
};

// An operating-system error with the system's own text (strerror and the like),
// reported by the worker with the id "OSError".
class OSError : public std::runtime_error {
public:
    OSError(int err, QString text)
        : std::runtime_error(text.toStdString()), m_errno(err), m_text(std::move(text)) {}
    int errnum() const { return m_errno; }
    const QString& text() const { return m_text; }

    // Builds the error from an errno value, optionally naming the file involved.
    static OSError fromErrno(int err, const QString& path = {});

private:
    int m_errno;
    QString m_text;
};

// Warning ids ("W1", "W2", …) mark rows of items that were converted all the same: they are
// shown and reported like errors but not counted as failures.
inline bool isWarningId(const QString& id)
{
    return id.size() >= 2 && id.front() == QLatin1Char('W') && id.back().isDigit();
}
