#pragma once
// The event log "Hlaseni.log" in the data folder: one line per error that reached the user
// or noteworthy event, so that support can later see what happened on a machine. The file is
// UTF-8 text beginning with its byte order mark, lines ended by CR LF, and is only appended
// to; a log of earlier versions (Windows-1250, no mark) is converted at its first new line.
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace ZaznamHlaseni {
// The caption of the program's active window, none when no window of the program is active;
// may raise, which puts "!" in its place. The main window installs it.
using tZdrojTitulku = std::function<std::optional<QString>()>;
void NastavZdrojTitulku(tZdrojTitulku zdroj);
// The clock of the lines (tests set it; none restores the system clock).
void NastavHodiny(std::function<QDateTime()> hodiny);
// The line as written, without its end.
QString Radek(const QString &zprava, const QDateTime &cas, const std::optional<QString> &titulek);
// The caption the source gives now ("!" when it raises, none without a source).
std::optional<QString> Titulek();
} // namespace ZaznamHlaseni

// Appends one line; nothing while the data folder is not known. Errors of the file (no
// rights, locked, disk full) raise ExHortana for the caller to swallow. The first form names
// the window active now, the second the caption read before (an error's box has come and gone
// in between, and with it maybe the window that was active).
void AppendReportLog(const QString &zprava);
void AppendReportLog(const QString &zprava, const std::optional<QString> &titulek);
