#pragma once
// The program's exception classes. Every error the program raises itself derives from
// ExHortana and carries the Czech message that is shown to the user.
#include <QString>
#include <exception>

class ExHortana : public std::exception {
public:
    explicit ExHortana(QString zprava) : fZprava(std::move(zprava)), fUtf8(fZprava.toUtf8()) {}
    const QString &Zprava() const noexcept { return fZprava; }
    const char *what() const noexcept override { return fUtf8.constData(); }

private:
    QString fZprava;
    QByteArray fUtf8;
};

// The silent abort: ends the current operation after the user has already been told.
// The top-level handler ignores it.
class ExAbort : public ExHortana {
public:
    ExAbort() : ExHortana(QStringLiteral("Operation aborted")) {}
};

[[noreturn]] inline void Abort() { throw ExAbort(); }

// A stream ended before a value that had to be there, or a count read from a stream
// does not fit into what is left of it.
class ExStream : public ExHortana {
public:
    using ExHortana::ExHortana;
};
